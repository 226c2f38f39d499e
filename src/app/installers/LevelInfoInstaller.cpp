/*
 * Binds the presenter of the level info panel; MainScreenPrefabInstaller binds the pool for its
 * view.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "levelflow/info/LevelInfoPanelPresenter.h"

namespace Driftwood {

void LevelInfoInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<LevelInfoPanelPresenter>(container);
}

} // namespace Driftwood
