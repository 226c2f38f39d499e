/*
 * Binds the energy models in the savegame container, followed by the facade.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "economy/energy/DiscountedEnergyModel.h"
#include "economy/energy/EnergyFacade.h"
#include "economy/energy/EnergyModel.h"

namespace Driftwood {

void LivesInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<EnergyModel>(container);
    BindInterfacesAsSingleTo<DiscountedEnergyModel>(container);
    // Bound by its class, where the two models are bound by their interfaces.
    BindAsSingle<EnergyFacade>(container);
}

} // namespace Driftwood
