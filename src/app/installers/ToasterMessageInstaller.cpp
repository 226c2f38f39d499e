/*
 * Registers the model and presenter of toaster messages; their view is pooled separately, by
 * RootPrefabInstaller.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "foundation/toaster/ToasterMessageModel.h"
#include "foundation/toaster/ToasterMessagePresenter.h"

namespace Driftwood {

void ToasterMessageInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<ToasterMessageModel>(container);
    BindInterfacesAsSingleTo<ToasterMessagePresenter>(container);
}

} // namespace Driftwood
