/*
 * Registers the power-up feature with the dependency injection container: the four power-up models
 * and the pool, control model and initializer around them. The installer keeps no state; a new
 * power-up model needs its own binding here.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "gameplay/powerups/BombPowerUpModel.h"
#include "gameplay/powerups/MatchBarExtensionPowerUpModel.h"
#include "gameplay/powerups/PowerUpModelPool.h"
#include "gameplay/powerups/PowerUpsControlModel.h"
#include "gameplay/powerups/PowerUpsInitializer.h"
#include "gameplay/powerups/RevertPowerUpModel.h"
#include "gameplay/powerups/ShufflePowerUpModel.h"

namespace Driftwood {

void PowerUpsInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<PowerUpButtonPresenter::Factory>(container);
    BindInterfacesAsSingleTo<PowerUpsControlModel>(container);
    // Bound under its own type, unlike its neighbours, which are bound through the interfaces they
    // implement.
    BindAsSingle<PowerUpCollaborators>(container);
    BindInterfacesAsSingleTo<RevertPowerUpModel>(container);
    BindInterfacesAsSingleTo<ShufflePowerUpModel>(container);
    BindInterfacesAsSingleTo<BombPowerUpModel>(container);
    BindInterfacesAsSingleTo<MatchBarExtensionPowerUpModel>(container);
    BindInterfacesAsSingleTo<PowerUpModelPool>(container);
    BindInterfacesAsSingleTo<PowerUpsInitializer>(container);
}

} // namespace Driftwood
