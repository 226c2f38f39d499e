/*
 * Registers what shows the player a reward: the HUD counters for coins, energy and stars, the
 * reward panel, and the services for particles and their targets. SavegameContextInstaller runs
 * this installer on its own container.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "economy/chest/RewardPanelModel.h"
#include "economy/chest/RewardPanelPresenter.h"
#include "economy/rewards/ParticlesService.h"
#include "economy/rewards/RewardTargetsService.h"
#include "foundation/reactive/IntDelayedReactive.h"
#include "levelflow/hud/DelayedUIFacade.h"
#include "levelflow/hud/HudModels.h"

namespace Driftwood {

void RewardAnimationInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<IntDelayedReactive::Factory>(container);
    BindInterfacesAsSingleTo<HudCoinModel>(container);
    BindInterfacesAsSingleTo<HudEnergyModel>(container);
    BindInterfacesAsSingleTo<HudStarModel>(container);
    // Bound by its concrete type, so it is requested as DelayedUIFacade and not through an
    // interface.
    BindAsSingle<DelayedUIFacade>(container);
    BindInterfacesAsSingleTo<RewardPanelModel>(container);
    BindInterfacesAsSingleTo<RewardPanelPresenter>(container);
    BindInterfacesAsSingleTo<ParticlesService>(container);
    BindInterfacesAsSingleTo<RewardTargetsService>(container);
}

} // namespace Driftwood
