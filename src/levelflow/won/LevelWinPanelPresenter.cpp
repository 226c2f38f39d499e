/*
 * Runs the win panel from the level's win to the return to the main scene. One event shrinks the
 * panel to nothing and spawns the fireworks; the other carries the result, which fills the texts,
 * opens the panel and then plays the stars and, if the level gave quest resources, the quest
 * strip. These animations share the token of _animations, which Leave cancels. The strip starts
 * hidden and is shown just for its own animation.
 */
#include "levelflow/won/LevelWinPanelPresenter.h"

#include "economy/rewards/IParticlesService.h"
#include "foundation/localization/ScriptLocalization.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/goals/ILevelGoalModel.h"
#include "gameplay/goals/QuestOfLevel.h"
#include "gameplay/level/ILevelModel.h"
#include "levelflow/text/Formatter.h"
#include "levelflow/won/LevelWinQuestProgressView.h"
#include "levelflow/won/WinLevelEffectView.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

LevelWinPanelPresenter::LevelWinPanelPresenter(const ILevelModel& levelModel, const ILevelGoalModel& levelGoalModel,
                                               ISceneManagementService& scenes, IViewPool<LevelWinPanelView>& viewPool,
                                               IViewPool<WinLevelEffectView>& fireworksPool,
                                               IParticlesService& particles, const IQuestProvider& questProvider,
                                               IDisposer& disposer)
    : PanelPresenter(viewPool, disposer),
      _levelModel(levelModel),
      _levelGoalModel(levelGoalModel),
      _scenes(scenes),
      _fireworksPool(fireworksPool),
      _particles(particles),
      _questProvider(questProvider) {}

void LevelWinPanelPresenter::Initialize() {
    View().QuestProgressView().SetVisible(false);
    // The result is handed on by value, because ShowResult is still running after this callback
    // and its reference are gone.
    _levelModel.OnLevelWin().Subscribe(_disposer, [this](const LevelCompleteDto& dto) { ShowResult(dto).Forget(); });
    _levelGoalModel.TriggerWinAnimations().Subscribe(_disposer, [this] {
        View().SetScalePanelZero();
        _fireworksPool.Spawn(_disposer, &View().FireworksLocation());
    });
}

void LevelWinPanelPresenter::InitializeView() {
    View().SetTitle(_levelModel.IsLastLevel() ? ScriptLocalization::finished_last_level_title()
                                              : ScriptLocalization::victory());
    // Both buttons lead out the same way, so closing the panel also returns to the main scene.
    const Stream<> leaving = View().ContinueButton().OnButtonClicked().Merge(View().CloseButton().OnButtonClicked());
    leaving.Subscribe(_disposer, [this] { Leave(); });
}

Task<> LevelWinPanelPresenter::ShowResult(LevelCompleteDto dto) {
    // The stars and the score are put back before the panel opens, so no earlier result shows
    // while it appears. Score(0) writes "-".
    View().Reset();
    View().SetBody(_levelModel.IsLastLevel() ? ScriptLocalization::finished_last_level_body()
                                             : Formatter::YouCompletedLevelX(dto.LevelNumber));
    View().SetScore(Formatter::Score(0));
    co_await OpenAsync(true);

    // Not awaited, so the quest strip below plays while the stars pop in and the score counts up.
    View().ShowStars(dto.Stars, dto.Score, _animations.Token()).Forget();
    const IQuestModel* quest = QuestOfLevel(_questProvider, dto.LevelNumber);
    // There may be no quest for this level, and a quest without newly collected resources has
    // nothing to animate.
    if (quest && dto.QuestResourceCollected > 0) co_await ShowQuestProgress(*quest, dto);
}

Task<> LevelWinPanelPresenter::ShowQuestProgress(const IQuestModel& quest, LevelCompleteDto dto) {
    const CancellationToken token = _animations.Token();
    const QuestItemType kind = quest.GetQuestResourceForLevel(dto.LevelNumber);
    const Sprite icon = _questProvider.Config().GetQuestResourceIcon(kind);
    const int required = quest.ResourceGoals().At(kind).Target();
    const int current = quest.ResourceGoals().At(kind).Value();
    // The goal's value already includes this level's resources, so the starting point is found by
    // going back: with 7 now and 3 collected, the strip starts at 4.
    const int before = current - dto.QuestResourceCollected;

    LevelWinQuestProgressView& strip = View().QuestProgressView();
    strip.SetIcon(icon);
    strip.SetProgress(before, required);
    co_await strip.Show(token);

    // Each hit counts one up, and the last one jumps to the booked value, so the strip ends right
    // however many hits came before. From 4 to 7 in three hits it shows 5, 6, 7. The lambda is
    // mutable because it keeps this count itself.
    auto onHit = [&strip, acquired = before, current, required, token](bool isLast) mutable {
        acquired = isLast ? current : acquired + 1;
        strip.AnimateProgress(acquired, required, token).Forget();
    };
    co_await _particles.AnimateQuestResources(dto.QuestResourceCollected, strip.IconTransform(), icon, token, onHit);
    // A filled goal gets its check mark and a pause of 0.3 seconds, so that it can be seen before
    // the strip leaves.
    if (current >= required) {
        co_await strip.AnimateCheckmark(token);
        co_await DelayUnscaled(0.3, token);
    }
    co_await strip.Hide(token);
}

void LevelWinPanelPresenter::Leave() {
    // Cancelled before the scene switch, so that the stars, the flying resources and the strip are
    // told to stop while their views are still there.
    _animations.Cancel();
    _scenes.SwitchToMainScene();
}

} // namespace Driftwood
