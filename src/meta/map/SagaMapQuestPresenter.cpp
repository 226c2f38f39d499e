/*
 * Shows the state of the quest chain on the map and plays its story sequences. Initialize
 * subscribes to quest events and then draws the initial state: finished buildings, fog, visible
 * levels and, before the intro has been played, the boat. The boat intro goes into the shared
 * action queue that SagaMapPresenter drains, while the other sequences start from events. Camera
 * flights and animations hold an input block, but dialogs and panels run without one because the
 * player has to answer them.
 */
#include "meta/map/SagaMapQuestPresenter.h"

#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestsPersistence.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tweens.h"

namespace Driftwood {

class QuestDecorationSelectorPanelView;
class RewardPanelView;

SagaMapQuestPresenter::SagaMapQuestPresenter(
    const IQuestsConfig& config, IFlagsPersistence& flags, ISagaMapAnimationsService& mapAnimations, SagaMapView& view,
    IPanelManagementService& panels, ISagaMapCameraPresenter& camera, const IAnimationConfig& animation,
    ILevelProgressModel& progress, IQuestProvider& quests, IDisposer& disposer, IRaycastBlockerService& blocker,
    IDialogsService& dialogs, IRewardPanelModel& rewardPanel, IQuestTutorialModel& questTutorial,
    ISagaLevelAnimator& levelAnimator, ISagaActiveLevelEffect& activeLevelEffect, IQuestDecorationModel& decorations,
    const ILevelsConfig& levels)
    : _config(config),
      _flags(flags),
      _mapAnimations(mapAnimations),
      _view(view),
      _panels(panels),
      _camera(camera),
      _animation(animation),
      _progress(progress),
      _quests(quests),
      _disposer(disposer),
      _blocker(blocker),
      _dialogs(dialogs),
      _rewardPanel(rewardPanel),
      _questTutorial(questTutorial),
      _levelAnimator(levelAnimator),
      _activeLevelEffect(activeLevelEffect),
      _decorations(decorations),
      _levels(levels) {}

void SagaMapQuestPresenter::Initialize() {
    _mapAnimations.OnQuestStarted().Subscribe(_disposer, [this](const QuestData& quest) {
        // The quest is looked up again in the config, so the coroutine holds a reference into the
        // config and not to the event's argument.
        AnimateQuestIntroDialogue(_config.Quests().At(quest.ID)).Forget();
    });
    _mapAnimations.OnQuestFinalized().Subscribe(_disposer, [this](const FinalizedQuest& quest) {
        QuestCompleteAnimation(quest.Id, quest.NextQuestId).Forget();
    });
    // Taken once, so repeated triggers cannot play the dialog again.
    _mapAnimations.FirstQuestTrigger().First().Subscribe(_disposer, [this] { PlayFirstQuestDialog().Forget(); });
    SetUpInitialMapProgress();
}

const QuestData& SagaMapQuestPresenter::CurrentQuest() const {
    // A savegame with every quest behind it may have no model; the last quest then stands in.
    const IQuestModel* model = _quests.QuestModel().Value();
    // Needs at least one configured quest, since the fallback steps back from the end of the map.
    return model ? _config.Quests().At(model->Id()) : std::prev(_config.Quests().end())->second;
}

void SagaMapQuestPresenter::SetUpInitialMapProgress() {
    bool fogStands = false;
    if (_quests.AllQuestsComplete())
        for (const auto& [id, quest] : _config.Quests()) MarkComplete(id);
    else
        fogStands = ShowQuestInProgress(CurrentQuest());
    // Comes after the quest state is drawn, because ShowQuestInProgress sets the visibility of the
    // nodes and would bring back those that the intro hides.
    if (!_flags.IntroAnimationPlayed()) PrepareBoatIntro();
    // The bounds depend on the fog and are set before the camera is placed.
    _camera.SetupCameraBounds(!fogStands);
    _camera.SetCameraPositionToSelectedLevel();
}

bool SagaMapQuestPresenter::ShowQuestInProgress(const QuestData& quest) {
    // The fog stays while the goal has been reached but not passed: with a goal of level 10 it
    // stands at 10 completed and is gone at 11.
    const bool fogStands = quest.ReachLevelNumber >= _progress.HighestCompletedLevel();
    if (fogStands) PlaceFog(quest.ID);
    // The current building cannot be clicked yet; RestoreBuilding opens it once it has been
    // rebuilt.
    BuildingOf(quest.ID).SetIsInteractable(false);
    for (const int id : _config.GetPastQuestIDs(quest.ID)) MarkComplete(id);
    const int lastShown = fogStands ? quest.ReachLevelNumber : _levels.LevelCount();
    // With a goal of level 10 and fog standing, nodes 1 to 10 are shown and the rest are hidden
    // until AnimateNewLevelsAppearing reveals them.
    for (int level = 1; SagaMapLevelView * node : _view.LevelViews()) node->SetVisible(level++ <= lastShown);
    return fogStands;
}

void SagaMapQuestPresenter::MarkComplete(int questId) {
    BuildingOf(questId).SetDecoration(_config.GetDecorationSprite(questId, _decorations.GetDecoration(questId)));
    BuildingOf(questId).SetReached();
    AllowRedecorating(questId);
}

// Adds a click subscription on every call, so it should run once for each building; a second call
// would make one click open the picker twice.
void SagaMapQuestPresenter::AllowRedecorating(int questId) {
    BuildingOf(questId).SetIsInteractable(true);
    BuildingOf(questId).OnClick().Subscribe(_disposer, [this, questId] {
        _decorations.Show(questId);
        // The picker would cover a building that stands low on the screen.
        FlyTo(_view.QuestPOIs().At(questId)->CameraFocusBuilding().y).Forget();
    });
}

void SagaMapQuestPresenter::PlaceFog(int questId) {
    _view.FogTransform().SetPosition(_view.QuestPOIs().At(questId)->Fog());
    // StopAndRelocateFog speeds the system up to clear it, so the normal speed has to be restored
    // before it plays again.
    _view.FogParticleSystem().SetSimulationSpeed(1);
    _view.FogParticleSystem().Play();
}

void SagaMapQuestPresenter::PrepareBoatIntro() {
    for (SagaMapLevelView* node : _view.LevelViews()) node->SetVisible(false);
    _activeLevelEffect.Stop();
    Node& boat = _view.BoatTransform();
    Node& character = _view.CharacterLocation();
    // Read before the boat is moved away, as this is the place it must return to.
    const Vec2 mooring = boat.Position();
    Node& characterParent = *character.Parent();
    character.SetPosition(mooring);
    // The character boards while the boat is at its mooring, so moving the boat afterwards takes
    // the character along.
    character.SetParent(boat, true);
    boat.SetPosition(_view.BoatOutsidePosition());
    // The closure holds the old parent by reference and the mooring by value, so the parent node
    // must still exist when the queue runs.
    _mapAnimations.PostAnimationActionQueue().Enqueue(
        _disposer, [this, &characterParent, mooring] { return PlayBoatIntro(characterParent, mooring); });
}

Task<> SagaMapQuestPresenter::PlayBoatIntro(Node& characterParent, Vec2 mooring) {
    {
        const InputBlock block{_blocker};
        // The boat was put at the outside position, so this difference brings it back exactly to
        // its mooring. Unscaled, so a changed time scale does not affect the trip.
        co_await Tweens::MoveBy(_view.BoatTransform(), mooring - _view.BoatOutsidePosition(), 3).SetUnscaled();
        co_await Delay(0.5);
    }
    co_await _dialogs.DisplayDialog(_config.QuestIntroDialog(), DialogCharacterPosition::Right);
    {
        const InputBlock block{_blocker};
        // Starts from 0 because PrepareBoatIntro hid all the nodes, level 1 included.
        co_await AnimateNewLevelsAppearing(0, CurrentQuest().ReachLevelNumber);
        _activeLevelEffect.Play(_view.LevelView(1));
        // The character leaves the boat before it walks, so it is no longer tied to the boat's
        // node.
        _view.CharacterLocation().SetParent(characterParent, true);
        co_await _view.AnimateCharacter(_view.LevelView(1).Transform().Position());
    }
    // Set after the whole intro, so one that was cut short plays again the next time.
    _flags.SetIntroAnimationPlayed(true);
    _progress.ShowLatestLevel();
}

Task<> SagaMapQuestPresenter::PlayFirstQuestDialog() {
    const QuestData& quest = CurrentQuest();
    co_await _dialogs.DisplayDialog(quest.IntroductionDialog, quest.IntroductionDialogPosition);
    _questTutorial.StartIntroTutorial();
}

Task<> SagaMapQuestPresenter::QuestCompleteAnimation(int finishedId, int nextQuestId) {
    const QuestData& finished = _config.Quests().At(finishedId);
    // Null stands for the end of the chain, and the steps below then reveal the remaining levels
    // and leave the fog away.
    const QuestData* next = nextQuestId == KNoQuest ? nullptr : &_config.Quests().At(nextQuestId);
    {
        const InputBlock block{_blocker};
        _panels.CloseAllPanels();
        co_await FlyTo(_view.QuestPOIs().At(finishedId)->CameraFocusBuilding().y);
        co_await Delay(0.5);
    }
    co_await _dialogs.DisplayDialog(finished.CompletionDialog, finished.CompletionDialogPosition);
    co_await RestoreBuilding(finished);
    co_await _dialogs.DisplayDialog(finished.CompletionDialogAfterAnimation,
                                    finished.CompletionDialogAfterAnimationPosition);
    co_await ShowRewards();

    // An optional instead of a scope, because the block must end before the dialog while the two
    // tasks below live on to the end of the function.
    std::optional<InputBlock> block{std::in_place, _blocker};
    const Task<> fogMoved = StopAndRelocateFog(next);
    // Kept and awaited at the end, so the walk does not wait for the last node. From goal 10 to
    // goal 20 the nodes 11 to 20 appear.
    const Task<> levelsAppeared =
        AnimateNewLevelsAppearing(finished.ReachLevelNumber, next ? next->ReachLevelNumber : _levels.LevelCount());
    co_await Delay(_animation.QuestLevelAppearAfterDelay);
    const int level = _progress.CurrentLevel().Value();
    co_await _view.AnimateCharacter(_view.LevelView(level).Transform().Position());
    co_await _levelAnimator.AnimateLevelUnlock(_view.LevelView(level), level);
    block.reset();

    if (next) co_await AnimateQuestIntroDialogue(*next);
    _progress.ShowLatestLevel();
    co_await levelsAppeared;
    co_await fogMoved;
}

Task<> SagaMapQuestPresenter::RestoreBuilding(const QuestData& finished) {
    QuestAnimation& building = BuildingOf(finished.ID);
    _decorations.Show(finished.ID);
    // Shows the building while the picker is open, so that the choice can be seen on the map.
    building.VisibleForPreview(true);
    co_await NextValue(ForType<QuestDecorationSelectorPanelView>(_panels.OnClosed()));

    const InputBlock block{_blocker};
    // The preview is taken away again so that the restoration plays from the ruined state.
    building.VisibleForPreview(false);
    co_await Delay(0.7);
    co_await building.Play();
    AllowRedecorating(finished.ID);
}

Task<> SagaMapQuestPresenter::ShowRewards() {
    _rewardPanel.ShowQuestRewards();
    // Waits just when the panel really is open. If there was nothing to show, its closing would
    // never come and the sequence would hang.
    if (std::ranges::count(_panels.OpenPanels(), PanelType::Of<RewardPanelView>()) > 0)
        co_await NextValue(ForType<RewardPanelView>(_panels.OnClosed()));
}

Task<> SagaMapQuestPresenter::AnimateQuestIntroDialogue(const QuestData& questData) {
    const QuestPOI& point = *_view.QuestPOIs().At(questData.ID);
    co_await _dialogs.DisplayDialog(questData.IntroductionDialog, questData.IntroductionDialogPosition);
    // The texts are optional stages: without one for the building the camera stays where it is,
    // and no later text is shown either.
    if (questData.IntroductionDialogOnPOI.empty()) co_return;
    co_await FlyTo(point.CameraFocusBuilding().y);
    co_await _dialogs.DisplayDialog(questData.IntroductionDialogOnPOI, questData.IntroductionDialogOnPOIPosition);
    // Flies back before the next check, so the view returns to the character even when there is no
    // closing text.
    co_await FlyTo(_view.CharacterLocation().Position().y);
    if (questData.IntroductionDialogOnReachLevel.empty()) co_return;
    co_await _dialogs.DisplayDialog(questData.IntroductionDialogOnReachLevel,
                                    questData.IntroductionDialogOnReachLevelPosition);
}

Task<> SagaMapQuestPresenter::FlyTo(float height) {
    // Blocks input by itself, so callers may use it with or without a block of their own.
    const InputBlock block{_blocker};
    co_await _camera.FocusCameraOn(height, _animation.QuestCameraMovementDuration, _animation.QuestCameraMovementEase);
}

Task<> SagaMapQuestPresenter::AnimateNewLevelsAppearing(int lastReachedLevel, int finalLevel) {
    // The lower bound is already visible and is left out: from 10 to 13, nodes 11, 12 and 13
    // appear. Nothing happens if the final level is not higher.
    for (int level = lastReachedLevel + 1; level <= finalLevel; ++level) {
        _view.LevelView(level).AnimateToVisible();
        // Waits for a fixed delay and not for the node's own tween, so neighbouring nodes may
        // overlap and the last may still be growing on return.
        co_await Delay(_animation.QuestLevelAppearDelay);
    }
}

Task<> SagaMapQuestPresenter::StopAndRelocateFog(const QuestData* questData) {
    _view.FogParticleSystem().Stop();
    _view.FogParticleSystem().SetSimulationSpeed(_animation.QuestFogClearAnimationSpeed);
    // Gives the old fog time to clear before PlaceFog moves the system, or the remaining particles
    // could jump with it.
    co_await Delay(_animation.QuestFogClearTime);
    if (questData) PlaceFog(questData->ID);
    // The bounds change after the fog has cleared, and open fully when no quest follows.
    _camera.SetupCameraBounds(!questData);
}

} // namespace Driftwood
