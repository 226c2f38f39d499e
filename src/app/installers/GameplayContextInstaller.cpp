/*
 * Fills the container of the gameplay scene: first the views, then the models, factories and
 * presenters, and last what is kept in installers of its own. Hooks run in binding order, so
 * moving a line can change behaviour even though nothing else refers to its position. Views and
 * effects that are pooled are bound by GameplayPrefabInstaller instead.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "devtools/cheats/GameplayCheatContainer.h"
#include "devtools/testmode/TestModeStatisticsModel.h"
#include "gameplay/board/GameBoardModel.h"
#include "gameplay/board/GameBoardPresenter.h"
#include "gameplay/board/GameBoardView.h"
#include "gameplay/camera/GameCameraModel.h"
#include "gameplay/camera/GameCameraPresenter.h"
#include "gameplay/combo/ComboMeterHudView.h"
#include "gameplay/goals/LevelGoalHudView.h"
#include "gameplay/goals/LevelGoalModel.h"
#include "gameplay/goals/LevelGoalPresenter.h"
#include "gameplay/hud/GameplayHudModel.h"
#include "gameplay/hud/GameplayHudPresenter.h"
#include "gameplay/hud/GameplayHudView.h"
#include "gameplay/level/LevelModel.h"
#include "gameplay/matchbar/MatchBarView.h"
#include "gameplay/powerups/PowerUpBarView.h"
#include "gameplay/revive/ReviveModel.h"
#include "gameplay/revive/RevivePanelPresenter.h"
#include "gameplay/score/ScoreMeterView.h"
#include "gameplay/tiles/TileModel.h"
#include "gameplay/tiles/TileViewPool.h"
#include "levelflow/failed/LevelFailPanelPresenter.h"
#include "levelflow/settings/GamePlaySettingsPanelPresenter.h"
#include "levelflow/won/LevelWinPanelPresenter.h"
#include "presentation/animations/AnimationService.h"
#include "presentation/effects/TileEffectSpawner.h"
#include "presentation/progress/AnimationProgressModels.h"
#include "tutorials/pages/TutorialView.h"

namespace Driftwood {

void GameplayContextInstaller::InstallBindings(Container& container) {
    BindPrefab<GameplayHudView>(container);
    BindPrefab<GameBoardView>(container);
    BindPrefab<TutorialView>(container);
    BindPrefab<PowerUpBarView>(container);
    // These views are parts of the HUD and not prefabs of their own. BindPartOf gets a member of
    // GameplayHudView and takes the part from there, so a new part needs a member in that class as
    // well as a line here.
    BindPartOf(container, &GameplayHudView::ComboMeterHudView);
    BindPartOf(container, &GameplayHudView::ScoreMeterView);
    BindPartOf(container, &GameplayHudView::GoalHudView);
    BindPartOf(container, &GameplayHudView::MatchBarView);

    // Don't sort or group these lines by kind, as their order is the order of the hooks.
    // LevelGoalPresenter and GameCameraPresenter, for example, stand before their models, while
    // GameBoardModel and GameplayHudModel stand before their presenters.
    BindInterfacesAsSingleTo<TileModelFactory>(container);
    BindInterfacesAsSingleTo<LevelModel>(container);
    BindInterfacesAsSingleTo<GameBoardModel>(container);
    BindInterfacesAsSingleTo<TileViewPool>(container);
    // Bound by its class, unlike its neighbours, which are bound by their interfaces.
    BindAsSingle<TilePresenterFactory>(container);
    BindInterfacesAsSingleTo<GameplayHudModel>(container);
    BindInterfacesAsSingleTo<GameplayHudPresenter>(container);
    BindInterfacesAsSingleTo<LevelGoalPresenter>(container);
    BindInterfacesAsSingleTo<GameBoardPresenter>(container);
    BindInterfacesAsSingleTo<LevelWinPanelPresenter>(container);
    BindInterfacesAsSingleTo<LevelFailPanelPresenter>(container);
    BindInterfacesAsSingleTo<TestModeStatisticsModel>(container);
    BindInterfacesAsSingleTo<GameCameraPresenter>(container);
    BindInterfacesAsSingleTo<GameCameraModel>(container);
    BindInterfacesAsSingleTo<AnimationProgressModel>(container);
    BindInterfacesAsSingleTo<TileAnimationProgressModel>(container);
    BindInterfacesAsSingleTo<PowerUpAnimationProgressModel>(container);
    BindInterfacesAsSingleTo<LevelGoalModel>(container);
    BindInterfacesAsSingleTo<TileEffectSpawner>(container);
    BindInterfacesAsSingleTo<AnimationService>(container);
    BindInterfacesAsSingleTo<GamePlaySettingsPanelPresenter>(container);
    BindInterfacesAsSingleTo<ReviveModel>(container);
    BindInterfacesAsSingleTo<RevivePanelPresenter>(container);

    // These calls pass on the same container, so what they bind belongs to the gameplay scene too
    // and its hooks follow those above.
    PowerUpsInstaller::InstallBindings(container);
    TutorialInstaller::InstallBindings(container);
    MatchBarInstaller::InstallBindings(container);
    ScoreSystemInstaller::InstallBindings(container);

    // Bound here and not in DebugInstaller, so these cheats exist only along with the gameplay
    // scene.
    BindCheatContainer<GameplayCheatContainer>(container);
}

} // namespace Driftwood
