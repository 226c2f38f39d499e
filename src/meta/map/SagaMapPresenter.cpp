/*
 * Dresses the level nodes when the map opens and chooses which sequence to play. Initialize places
 * the character, sets up each node and follows the current quest, then starts a single coroutine
 * depending on the progress flags. The unlock, completion and star sequences share PopStars, which
 * waits for the scene before it animates. Input is blocked during the animations, and the block
 * must be gone before the queued actions are drained, because the drain waits for unblocked input
 * between actions.
 */
#include "meta/map/SagaMapPresenter.h"

#include "foundation/reactive/ReactiveExtensions.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

// Left incomplete, since it serves here just as the type argument that names a panel.
class ComingSoonView;

namespace {

// When the saved level is 3 after an unlock, the first quest dialog takes the place of the level
// info.
constexpr int KFirstQuestDialogLevel = 3;

} // namespace

SagaMapPresenter::SagaMapPresenter(SagaMapView& view, IParticlesService& particles, IProgressPersistence& persistence,
                                   const LevelNodeStyler& styler, IDisposer& disposer, ILevelProgressModel& progress,
                                   IPanelManagementService& panels, IRateUsModel& rateUs, IAudioService& audio,
                                   const ILevelsConfig& levels, IQuestProvider& quests, IRaycastBlockerService& blocker,
                                   ISagaMapAnimationsService& mapAnimations, ISagaActiveLevelEffect& activeLevelEffect,
                                   ISagaLevelAnimator& levelAnimator, IDialogsService& dialogs,
                                   ISceneManagementService& scenes)
    : _view(view),
      _particles(particles),
      _persistence(persistence),
      _styler(styler),
      _disposer(disposer),
      _progress(progress),
      _panels(panels),
      _rateUs(rateUs),
      _audio(audio),
      _levels(levels),
      _quests(quests),
      _blocker(blocker),
      _mapAnimations(mapAnimations),
      _activeLevelEffect(activeLevelEffect),
      _levelAnimator(levelAnimator),
      _dialogs(dialogs),
      _scenes(scenes) {}

void SagaMapPresenter::Initialize() {
    // Starts from the level as the quest sees it; CelebrateCompletedLevel may move the character
    // back before its stars pop.
    _view.CharacterLocation().SetPosition(_view.LevelView(CurrentLevel()).Transform().Position());
    for (int level = 1; SagaMapLevelView * node : _view.LevelViews()) SetUpNode(*node, level++);
    _quests.QuestModel().Subscribe(_disposer, [this](const IQuestModel* quest) {
        // Drops the stash subscriptions of the previous quest first, or both quests would go on
        // switching the same icons.
        _currentQuest.Clear();
        for (int level = 1; level <= _levels.LevelCount(); ++level)
            FollowResourceStash(_view.LevelView(level), level, quest);
    });

    // A newly completed level takes precedence over gained stars, so if both flags are set just
    // the completion sequence runs.
    if (_progress.CompletedNewLevel())
        (_quests.WaitingForQuestCompletionToProgress() ? PlayLevelCompleteWithoutProgressing() : PlayLevelUnlock())
            .Forget();
    else
        (_progress.GainedNewStars() ? PlayNewStars() : DrainOnceInitialized()).Forget();
}

int SagaMapPresenter::CurrentLevel() const {
    // If the saved level is 11 but a quest still has to be completed, this gives 10, and node 11
    // stays locked.
    return _persistence.CurrentLevel() - (_quests.WaitingForQuestCompletionToProgress() ? 1 : 0);
}

void SagaMapPresenter::SetUpNode(SagaMapLevelView& node, int level) {
    // The layout may hold more nodes than there are levels, and the spare ones are hidden and
    // never wired up.
    if (level > _levels.LevelCount()) return node.SetVisible(false);
    const bool unlocked = CurrentLevel() >= level || _progress.AllLevelsCompleted();
    if (level == CurrentLevel()) _activeLevelEffect.Play(node);
    unlocked ? _styler.ShowUnlocked(node, level) : _styler.ShowLocked(node, level);
    node.SetLevelNumber(std::to_string(level));
    node.SetIsInteractable(unlocked);
    node.OnClick().Subscribe(_disposer, [this, level] {
        _progress.ShowLevelInfo(level);
        _audio.PlaySfx(SfxClipType::ButtonDefault, 0);
    });
}

void SagaMapPresenter::FollowResourceStash(SagaMapLevelView& node, int level, const IQuestModel* quest) {
    // Without a quest the stash is a constant zero, so the handler below returns before it would
    // touch the null quest.
    const auto& stash = quest ? quest->GetLevelResourceStash(level) : ReactiveExtensions::ZeroIntProperty();
    stash.Subscribe(_currentQuest, [this, &node, level, quest](int left) {
        // The current level is excluded, as it will be played anyway. At level 5, a stash of 2
        // shows on node 4 but not on node 5.
        const bool worthReplaying = left > 0 && level < CurrentLevel();
        node.SetQuestResourceIconVisible(worthReplaying);
        if (!worthReplaying) return;
        node.SetQuestResourceIcon(
            _quests.Config().QuestItems().At(quest->GetQuestResourceForLevel(level)).TileSettings.Sprite);
    });
}

Task<> SagaMapPresenter::PlayLevelUnlock() {
    const int completed = _persistence.HighestCompletedLevel().Value();
    // After the last level there is no next node to unlock, so the steps that use completed + 1
    // are skipped.
    const bool wasLast = completed >= _levels.LevelCount();
    {
        const InputBlock block{_blocker};
        // SetUpNode may already have dressed the next node as unlocked. It is locked again so that
        // the unlock animation below has something to open.
        if (!wasLast) _styler.ShowLocked(_view.LevelView(completed + 1), completed + 1);
        co_await CelebrateCompletedLevel(completed);
    }
    if (wasLast) {
        // CelebrateCompletedLevel stopped the effect, so it is started again here. LevelView
        // clamps the number, so a saved level past the last node still finds one.
        _activeLevelEffect.Play(_view.LevelView(_persistence.CurrentLevel()));
        _panels.Open<ComingSoonView>();
        co_return;
    }
    {
        // A second block, so that input is free between the two and the coming soon panel above
        // opens without one.
        const InputBlock block{_blocker};
        SagaMapLevelView& unlocked = _view.LevelView(completed + 1);
        // The order matters: the character arrives, the node opens, and then the effect marks it
        // as active.
        co_await _view.AnimateCharacter(unlocked.Transform().Position());
        co_await _levelAnimator.AnimateLevelUnlock(unlocked, completed + 1);
        _activeLevelEffect.Play(unlocked);
    }
    if (_rateUs.ShouldShow()) co_await _rateUs.ShowRateUsPanel();
    co_await NextFrame();
    if (_persistence.CurrentLevel() == KFirstQuestDialogLevel) {
        _mapAnimations.DisplayFirstDialog();
        co_return;
    }
    co_await DequeuePendingAnimations();
    _progress.ShowLevelInfo(_persistence.CurrentLevel());
}

Task<> SagaMapPresenter::PlayLevelCompleteWithoutProgressing() {
    {
        const InputBlock block{_blocker};
        co_await CelebrateCompletedLevel(_persistence.HighestCompletedLevel().Value());
        co_await Delay(1);
    }
    // The block above has ended by now. Held any longer, it would keep the drain from seeing a
    // calm map.
    co_await DequeuePendingAnimations();
}

Task<> SagaMapPresenter::PlayNewStars() {
    {
        const InputBlock block{_blocker};
        _progress.SetGainedNewStars(false);
        const auto [previousStars, newStars, level] = _progress.StarsGained();
        // Comes before PopStars, which sets the star count back to the old value and must have the
        // last word.
        _styler.ShowUnlocked(_view.LevelView(level), level);
        co_await PopStars(level, previousStars, newStars);
        co_await NextFrame();
    }
    co_await DequeuePendingAnimations();
}

Task<> SagaMapPresenter::DrainOnceInitialized() {
    // The other sequences wait for the scene inside PopStars; this one has no stars to pop and has
    // to wait by itself.
    co_await NextValue(_scenes.OnSceneInitialized());
    co_await DequeuePendingAnimations();
}

Task<> SagaMapPresenter::CelebrateCompletedLevel(int level) {
    _activeLevelEffect.Stop();
    // Cleared before the first wait, so the same win is not celebrated again if the map is left
    // midway.
    _progress.SetCompletedNewLevel(false);
    _view.CharacterLocation().SetPosition(_view.LevelView(level).Transform().Position());
    return PopStars(level, 0, _styler.StarsOf(level));
}

Task<> SagaMapPresenter::PopStars(int level, int from, int to) {
    SagaMapLevelView& node = _view.LevelView(level);
    // Shows the old count while the scene is still opening. From 1 to 3, one star stands at first
    // and the other two pop later.
    node.SetStars(from);
    co_await NextValue(_scenes.OnSceneInitialized());
    // The particle flight is started and not awaited, so the next star does not wait for it.
    co_await node.StarsAnimated(from, to, [this](Node& star) { _particles.AnimateStarGained(star).Forget(); });
}

Task<> SagaMapPresenter::DequeuePendingAnimations() {
    const auto isCalm = [this] {
        return !_panels.AnyPanelsOpen().Value() && !_blocker.IsBlocked() && !_dialogs.Showing();
    };
    MapActionQueue& queue = _mapAnimations.PostAnimationActionQueue();
    // Checked anew on each turn, so an action may enqueue further ones and they run in the same
    // drain.
    while (!queue.IsEmpty()) {
        // Kept in a local so that the action outlives its own coroutine.
        const MapActionQueue::Action action = queue.Dequeue();
        co_await action();
        // An action may leave a panel, a dialog or an input block behind; the next one starts when
        // all three are gone.
        if (!isCalm()) co_await WaitUntil(isCalm);
    }
}

} // namespace Driftwood
