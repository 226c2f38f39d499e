/*
 * Registers the savegame pipeline: factories for new data, the JSON converter, the migrator, the
 * service and the save scheduler, and a cheat panel for them. RootContextInstaller runs
 * SavegameMigrations just before this, on the same container, so migrator and migrations are bound
 * together.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "app/SavegameDataFactory.h"
#include "devtools/cheats/SavegameCheatContainer.h"
#include "foundation/savegame/SavegameSaveScheduler.h"
#include "foundation/savegame/SavegameService.h"

namespace Driftwood {

void SavegameServiceInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<SavegameDataFactory>(container);
    BindInterfacesAsSingleTo<SavegameMetadataFactory>(container);
    BindInterfacesAsSingleTo<SavegameFactory>(container);
    BindInterfacesAsSingleTo<SavegameJsonConverter>(container);
    BindInterfacesAsSingleTo<SavegameMigrator>(container);
    BindInterfacesAsSingleTo<SavegameService>(container);
    BindInterfacesAsSingleTo<SavegameSaveScheduler>(container);
    BindCheatContainer<SavegameCheatContainer>(container);
}

} // namespace Driftwood
