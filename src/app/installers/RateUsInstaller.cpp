/*
 * Registers the model and the panel presenter of the rate-us prompt, one shared object for each.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "services/rateus/RateUsModel.h"
#include "services/rateus/RateUsPanelPresenter.h"

namespace Driftwood {

void RateUsInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<RateUsModel>(container);
    BindInterfacesAsSingleTo<RateUsPanelPresenter>(container);
}

} // namespace Driftwood
