/*
 * Registers the savegame migrations, numbered 2 to 8 without a gap. A new migration has to be
 * added here as well, or the container will not know of it.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "foundation/savegame/Migrations.h"

namespace Driftwood {

void SavegameMigrations::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<Migration2>(container);
    BindInterfacesAsSingleTo<Migration3>(container);
    BindInterfacesAsSingleTo<Migration4>(container);
    BindInterfacesAsSingleTo<Migration5>(container);
    BindInterfacesAsSingleTo<Migration6>(container);
    BindInterfacesAsSingleTo<Migration7>(container);
    BindInterfacesAsSingleTo<Migration8>(container);
}

} // namespace Driftwood
