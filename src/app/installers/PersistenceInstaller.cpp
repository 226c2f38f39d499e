#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "economy/currencies/CurrenciesPersistence.h"
#include "economy/energy/EnergyPersistence.h"
#include "economy/iap/IapPersistence.h"
#include "economy/iap/ProgressionOfferPersistence.h"

namespace Driftwood {

void PersistenceInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<EnergyPersistence>(container);
    BindInterfacesAsSingleTo<CurrenciesPersistence>(container);
    BindInterfacesAsSingleTo<IapPersistence>(container);
    BindInterfacesAsSingleTo<ProgressionOfferPersistence>(container);
}

} // namespace Driftwood
