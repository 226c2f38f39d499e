/*
 * Declares the running score, which grows by matches and can be set outright through the cheat
 * interface. Readers get the property and the stream as const references, so only this class
 * writes to them.
 */
#pragma once

#include "gameplay/combo/IComboModel.h"
#include "gameplay/score/IScoreModel.h"

namespace Driftwood {

class ScoreModel final : public Implements<IScoreModel, ICheatScoreModel> {
public:
    /// For one triple, at combo level 1.
    static constexpr int KBasePoints = 100;

    ScoreModel(IComboModel& comboModel, IDisposer& disposer);

    const ReadOnlyProperty<int>& Score() const override { return _score; }
    void TileMatch(Vec2 position) override;
    const Stream<ScoreAnimationDto>& FeedbackTrigger() const override { return _feedbackTrigger; }

    // Publishes no feedback and leaves the combo alone.
    void SetScore(int scorePoints) override { _score.SetValue(scorePoints); }

private:
    IComboModel& _comboModel;
    ReactiveProperty<int> _score;
    Subject<ScoreAnimationDto> _feedbackTrigger;
};

} // namespace Driftwood
