/*
 * Runs a tutorial from dormancy to its end. Initialize arms it, if its level is the loaded one, by
 * taking over the tile blocking and subscribing to the board; StartTutorial enters step 0, and
 * AdvanceStep counts on until FinalizeTutorial returns the tiles and the HUD. Setup has to come
 * before all of this, since it stores the pointers that the other methods follow.
 */
#include "tutorials/steps/TutorialModel.h"

#include "gameplay/hud/IGameplayHudModel.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/level/ILevelsConfig.h"
#include "presentation/progress/IAnimationProgressModel.h"
#include "tutorials/pages/ITutorialConfig.h"
#include "tutorials/progress/ITutorialLevelInfoModelPool.h"
#include "tutorials/progress/ITutorialPersistence.h"

namespace Driftwood {

void TutorialModel::Setup(const ITutorialLevelInfoModelPool& levelInfos, const ITutorialConfig& config,
                          IAnimationProgressModel& animationProgressModel, ITransientDisposer& transientDisposer,
                          ITutorialPersistence& tutorialPersistence, ILevelModel& levelModel, ITileOverrideModel& tiles,
                          ITutorialStateModel& tutorialStateModel, IGameplayHudModel& gameplayHudModel,
                          IDisposer& disposer) {
    _lastPageStep = config.GetTutorialSettings(Id()).LastStep();
    _levelInfoModel = levelInfos.Models().At(Id());
    _animationProgressModel = &animationProgressModel;
    _transientDisposer = &transientDisposer;
    _tutorialPersistence = &tutorialPersistence;
    _levelModel = &levelModel;
    _tiles = &tiles;
    _tutorialStateModel = &tutorialStateModel;
    _gameplayHudModel = &gameplayHudModel;
    _disposer = &disposer;
}

void TutorialModel::Initialize() {
    // Leaves before touching the shared override flag or the HUD, so a dormant tutorial can't
    // disturb the active one.
    if (Level().Config().LevelId() != LevelInfoModel().LevelId() || LevelInfoModel().IsComplete()) return;

    State().SetOverriding();
    _gameplayHudModel->SetAllHudUnderTutorial();
    Animations().BoardLoaded().First().Subscribe(*_transientDisposer, [this] { StartTutorial(); });
    // FinalizeTutorial clears the transient disposer, after which tile moves no longer count. The
    // win below hangs on the other disposer, because it can come after the tutorial has finished
    // and still has to be saved.
    Animations().TileAnimationStarted().Subscribe(*_transientDisposer, [this] { AdvanceStep(false); });
    Level().OnLevelWin().First().Subscribe(*_disposer, [this] { _tutorialPersistence->CompleteTutorial(Id()); });
    SetupTutorial();
}

void TutorialModel::StartTutorial() {
    _tutorialStateSubject.Publish(TutorialStateType::Started);
    EnterStep();
}

void TutorialModel::AdvanceStep(bool finalize) {
    // Once the level has ended even a request to finalize is ignored.
    if (Level().LevelEnded()) return;
    if (finalize) return FinalizeTutorial();

    ++_step;
    // The action may finalize the tutorial itself; `_finished` then keeps the check below from
    // doing it twice. With a last page at 6, entering step 7 ends the tutorial even if 7 has no
    // action.
    EnterStep();
    // Tile taps can carry the counter past the last page, where there is nothing left to dismiss.
    if (_step > _lastPageStep && !_finished) FinalizeTutorial();
}

void TutorialModel::WhenFinished(std::function<void()> action) {
    OnFirst(TutorialStateType::Finished).Subscribe(*_disposer, std::move(action));
}

void TutorialModel::ShowGoalOverTutorial() {
    _gameplayHudModel->ShowOverTutorial(HudItemType::Goal);
}

void TutorialModel::FinalizeTutorial() {
    _finished = true;
    // Cleared before UpdateBlockState, which does nothing while the flag is set.
    State().UnsetOverriding();
    Tiles().UpdateBlockState();
    _gameplayHudModel->ResetHudSortingOrder();
    _tutorialStateSubject.Publish(TutorialStateType::Finished);
    _transientDisposer->Clear();
}

void TutorialModel::EnterStep() {
    _tutorialStepSubject.Publish(_step);
    if (const auto* action = _actions.Find(_step)) (*action)();
}

} // namespace Driftwood
