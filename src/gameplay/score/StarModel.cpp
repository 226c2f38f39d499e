/*
 * Derives stars and fill from the score whenever it changes. Both are computed afresh from the
 * total, so they also fall if the score is set lower.
 */
#include "gameplay/score/StarModel.h"

#include "gameplay/level/ILevelModel.h"
#include "gameplay/score/IScoreModel.h"
#include "gameplay/score/StarCalculator.h"

namespace Driftwood {

StarModel::StarModel(const ILevelModel& levelModel, const IScoreModel& scoreModel, IDisposer& disposer)
    : _scoreModel(scoreModel),
      _disposer(disposer),
      _thresholds(levelModel.Config().Data().StarsScoreRequirement),
      _max(StarCalculator::MaxThreshold(_thresholds)),
      _starCompletionPosition(StarCalculator::StarPosition(_thresholds, _max)) {}

void StarModel::Initialize() {
    _scoreModel.Score().Subscribe(_disposer, [this](int score) {
        _stars.SetValue(StarCalculator::CountStars(score, _thresholds));
        _fill.SetValue(StarCalculator::CalculateFill(score, _max));
    });
}

} // namespace Driftwood
