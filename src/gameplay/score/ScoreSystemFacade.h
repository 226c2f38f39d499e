/*
 * Gathers three models behind one object and forwards every call to them. It keeps no values of
 * its own, so subscribers listen directly to the models' properties and streams, and the models
 * must outlive it.
 */
#pragma once

#include "gameplay/combo/IComboModel.h"
#include "gameplay/score/IScoreModel.h"
#include "gameplay/score/IStarModel.h"

namespace Driftwood {

/// Score, stars and combo, for those who only read them.
class ScoreSystemFacade {
public:
    ScoreSystemFacade(const IScoreModel& scoreModel, const IComboModel& comboModel, const IStarModel& starModel)
        : _scoreModel(scoreModel), _comboModel(comboModel), _starModel(starModel) {}

    const std::vector<float>& StarCompletionPosition() const { return _starModel.StarCompletionPosition(); }
    const ReadOnlyProperty<int>& Score() const { return _scoreModel.Score(); }
    const Stream<ScoreAnimationDto>& FeedbackTrigger() const { return _scoreModel.FeedbackTrigger(); }
    const ReadOnlyProperty<int>& Stars() const { return _starModel.Stars(); }
    const ReadOnlyProperty<float>& Fill() const { return _starModel.Fill(); }
    // A plain number as of this call, unlike the properties above, which can be subscribed to.
    int MaxCombo() const { return _comboModel.MaxCombo(); }

private:
    const IScoreModel& _scoreModel;
    const IComboModel& _comboModel;
    const IStarModel& _starModel;
};

} // namespace Driftwood
