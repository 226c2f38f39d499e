/*
 * Binds the purchase code in the savegame container, so it is rebuilt when the savegame is
 * replaced. IapStoreInitializer is last, which makes its hooks run after those of the other four.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "economy/iap/EngineStoreListener.h"
#include "economy/iap/IapPurchaseProcessor.h"
#include "economy/iap/IapService.h"
#include "economy/iap/IapStoreInitializer.h"

namespace Driftwood {

void IapServiceInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<IapConfigurationBuilderProvider>(container);
    BindInterfacesAsSingleTo<EngineStoreListener>(container);
    BindInterfacesAsSingleTo<IapService>(container);
    BindInterfacesAsSingleTo<IapPurchaseProcessor>(container);
    BindInterfacesAsSingleTo<IapStoreInitializer>(container);
}

} // namespace Driftwood
