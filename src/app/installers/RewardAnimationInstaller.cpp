#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "foundation/reactive/IntDelayedReactive.h"
#include "levelflow/hud/DelayedUIFacade.h"
#include "levelflow/hud/HudModels.h"

namespace Driftwood {

void RewardAnimationInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<IntDelayedReactive::Factory>(container);
    BindInterfacesAsSingleTo<HudCoinModel>(container);
    BindInterfacesAsSingleTo<HudEnergyModel>(container);
    BindInterfacesAsSingleTo<HudStarModel>(container);
    BindAsSingle<DelayedUIFacade>(container);
}

} // namespace Driftwood
