/*
 * Binds the dialogs service in the root container, so that it outlives scenes and savegames.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "foundation/dialogs/DialogsService.h"

namespace Driftwood {

void DialogsInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<DialogsService>(container);
}

} // namespace Driftwood
