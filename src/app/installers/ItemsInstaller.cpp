/*
 * Binds the processors for power-ups, currencies and energy in the savegame container.
 * ItemsProcessor comes last, so its hooks run after those of the more specific ones.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "economy/currencies/CurrenciesProcessor.h"
#include "economy/energy/DiscountedEnergyProcessor.h"
#include "economy/energy/EnergyProcessor.h"
#include "economy/items/ItemsProcessor.h"
#include "economy/items/PowerUpsProcessor.h"

namespace Driftwood {

void ItemsInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<PowerUpsProcessor>(container);
    BindInterfacesAsSingleTo<CurrenciesProcessor>(container);
    BindInterfacesAsSingleTo<DiscountedEnergyProcessor>(container);
    BindInterfacesAsSingleTo<EnergyProcessor>(container);
    BindInterfacesAsSingleTo<ItemsProcessor>(container);
}

} // namespace Driftwood
