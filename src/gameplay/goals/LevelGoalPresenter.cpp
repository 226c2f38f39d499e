/*
 * Shows the goal and quest counts and punches the row whose count has changed. Initialize() fills
 * the rows from the model, then subscribes. Each later update rewrites one text and starts a
 * punch, which replaces one that is still running.
 */
#include "gameplay/goals/LevelGoalPresenter.h"

#include "gameplay/goals/LevelGoalHudView.h"
#include "gameplay/goals/QuestOfLevel.h"
#include "levelflow/text/Formatter.h"
#include "levelflow/text/InlineSprites.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/core/Errors.h"
#include "presentation/config/IAnimationConfig.h"
#include "presentation/progress/IAnimationProgressModel.h"

namespace Driftwood {

void LevelGoalPresenter::Initialize() {
    ShowGoalCount();

    const bool hasQuestGoal = _model.QuestTargetCount() > 0;
    _view.SetQuestGoalVisible(hasQuestGoal);
    _view.SetQuestAmountText(Formatter::XAmount(_model.QuestTargetCountRemaining()));
    // A level can hold quest tiles with no running quest for it. The row is then shown, but no
    // icon is set here.
    if (const IQuestModel* quest = QuestOfLevel(_questProvider, _model.LevelNumber()); quest && hasQuestGoal) {
        const QuestItemType resource = quest->GetQuestResourceForLevel(_model.LevelNumber());
        _view.SetQuestIcon(_questProvider.Config().GetQuestResourceIcon(resource));
    }

    _model.OnTargetCountUpdated().Subscribe(
        _disposer, [this](const TargetCountUpdatedEventData& update) { UpdateTargetCount(update.TargetType); });
}

void LevelGoalPresenter::ShowGoalCount() {
    _view.SetAmountText(Formatter::Goal(_model.GoalType(), _model.TargetCountRemaining()));
}

void LevelGoalPresenter::UpdateTargetCount(LevelGoalTargetType goalType) {
    switch (goalType) {
    // The count is read from the model again, as the update only says which goal has moved.
    case LevelGoalTargetType::DefaultGoal: ShowGoalCount(); return Punch(_view.PunchTransform()).Forget();
    case LevelGoalTargetType::QuestGoal:
        const int remaining = _model.QuestTargetCountRemaining();
        _view.SetQuestAmountText(remaining == 0 ? InlineSprites::Checkmark : Formatter::XAmount(remaining));
        return Punch(_view.QuestPunchTransform()).Forget();
    }
    throw ArgumentOutOfRange("goalType", goalType);
}

Task<> LevelGoalPresenter::Punch(Node& row) {
    // The punch that this one cuts short may be on either row, and would leave it at the size it had reached.
    _punchDisposer.Clear();
    _view.PunchTransform().SetScale(1);
    _view.QuestPunchTransform().SetScale(1);

    // Lives in the coroutine's frame, so it lasts across the wait below until the coroutine ends.
    // As a plain call without the wait, it would be over at once and the level could be decided in
    // mid-punch.
    const ProgressScope progress{_animations};
    // The token ties the tween to _punchDisposer, which lets the next call's Clear() cut it short.
    co_await Tweens::PunchScale(row, _config.GoalHudPunchSize.XY(), _config.GoalPunchDuration, _config.GoalPunchVibrato,
                                _config.GoalPunchElasticity)
        .SetEase(_config.GoalPunchEase)
        .Finished(_punchDisposer.Token());
}

} // namespace Driftwood
