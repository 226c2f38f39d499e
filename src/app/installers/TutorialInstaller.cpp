/*
 * Registers the tutorials that run during play: shared state, the tile override, one model for
 * each scripted tutorial, and the pool and presenter that serve them all. The level info used to
 * look tutorials up by level is bound separately, by TutorialInfoInstaller.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "tutorials/pages/TutorialPresenter.h"
#include "tutorials/scripts/OverfillMatchBarTutorialModel.h"
#include "tutorials/scripts/PowerUpTutorials.h"
#include "tutorials/scripts/TileTutorials.h"
#include "tutorials/steps/TutorialModelPool.h"
#include "tutorials/steps/TutorialStateModel.h"
#include "tutorials/tiles/TileOverrideModel.h"

namespace Driftwood {

void TutorialInstaller::InstallBindings(Container& container) {
    BindInterfacesAsSingleTo<TutorialStateModel>(container);
    BindInterfacesAsSingleTo<TileOverrideModel>(container);
    // Twelve scripted tutorials follow, covering the introduction, special tiles, power-ups and
    // the match bar. A new script needs its own line here before the container can supply it.
    BindInterfacesAsSingleTo<IntroTutorialModel>(container);
    BindInterfacesAsSingleTo<MysteryTileTutorialModel>(container);
    BindInterfacesAsSingleTo<IceTileIntroTutorialModel>(container);
    BindInterfacesAsSingleTo<DoubleIceTileTrickTutorialModel>(container);
    BindInterfacesAsSingleTo<FrozenTilesTutorialModel>(container);
    BindInterfacesAsSingleTo<BombTileTutorialModel>(container);
    BindInterfacesAsSingleTo<RevertPowerUpTutorialModel>(container);
    BindInterfacesAsSingleTo<BombPowerUpTutorialModel>(container);
    BindInterfacesAsSingleTo<ShufflePowerUpTutorialModel>(container);
    BindInterfacesAsSingleTo<ExtendMatchBarPowerUpTutorialModel>(container);
    BindInterfacesAsSingleTo<IceTileGoalTutorialModel>(container);
    BindInterfacesAsSingleTo<OverfillMatchBarTutorialModel>(container);
    BindInterfacesAsSingleTo<TutorialModelPool>(container);
    BindInterfacesAsSingleTo<TutorialPresenter>(container);
}

} // namespace Driftwood
