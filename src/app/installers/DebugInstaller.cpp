/*
 * Binds the debug savegame panel's presenter and the cheats that belong to no single scene. They
 * go into the root container and so last as long as the application. Cheats for one scene are
 * bound with it, in GameplayContextInstaller and MainScreenContextInstaller.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "devtools/cheats/AdsCheatContainer.h"
#include "devtools/cheats/CrashlyticsCheatContainer.h"
#include "devtools/cheats/PlayerPrefsCheatContainer.h"
#include "devtools/cheats/TimeCheatContainer.h"
#include "devtools/cheats/VibrationCheatContainer.h"
#include "devtools/savegames/DebugSavegamePanelPresenter.h"

namespace Driftwood {

void DebugInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<DebugSavegamePanelPresenter>(container);
    BindCheatContainer<AdsCheatContainer>(container);
    BindCheatContainer<CrashlyticsCheatContainer>(container);
    BindCheatContainer<PlayerPrefsCheatContainer>(container);
    BindCheatContainer<TimeCheatContainer>(container);
    BindCheatContainer<VibrationCheatContainer>(container);
}

} // namespace Driftwood
