/*
 * Connects the score streams to the meter, and shows a floating text for each match. The markers
 * are placed once, while text, stars and fill follow their streams until the disposer ends the
 * subscriptions.
 */
#include "gameplay/score/ScoreHudPresenter.h"

#include "gameplay/hud/GameplayHudView.h"
#include "gameplay/score/ScoreMeterView.h"
#include "gameplay/score/ScoreSystemFacade.h"
#include "gameplay/score/ScoreTextUpView.h"

namespace Driftwood {

void ScoreHudPresenter::Initialize() {
    _view.SetStarPositions(_score.StarCompletionPosition());
    _score.Score().Subscribe(_disposer, [this](int score) { _view.SetScoreText(std::to_string(score)); });
    _score.FeedbackTrigger().Subscribe(_disposer, [this](const ScoreAnimationDto& match) {
        // The text returns itself to the pool when its animation ends.
        _floatingTexts.Spawn(_disposer, &_hudView.ScoreFloatingParent()).AnimateScore(match);
    });
    _score.Stars().Subscribe(_disposer, [this](int stars) { _view.SetStarsAnimated(stars); });
    _score.Fill().Subscribe(_disposer, [this](float fill) { _view.SetFillAnimated(fill); });
}

} // namespace Driftwood
