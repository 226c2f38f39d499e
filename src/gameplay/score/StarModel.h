/*
 * Declares the model that rates the score against the level's thresholds. Those, their maximum and
 * the marker places are fixed at construction; only stars and fill change afterwards.
 */
#pragma once

#include "gameplay/score/IStarModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ILevelModel;
class IScoreModel;

class StarModel final : public Implements<IStarModel, IInitializable> {
public:
    StarModel(const ILevelModel& levelModel, const IScoreModel& scoreModel, IDisposer& disposer);

    void Initialize() override;

    const ReadOnlyProperty<int>& Stars() const override { return _stars; }
    const ReadOnlyProperty<float>& Fill() const override { return _fill; }
    const std::vector<float>& StarCompletionPosition() const override { return _starCompletionPosition; }

private:
    const IScoreModel& _scoreModel;
    IDisposer& _disposer;
    std::vector<int> _thresholds;
    // Must stay between the thresholds, from which it is computed, and the marker places, which
    // need it.
    double _max;
    std::vector<float> _starCompletionPosition;
    ReactiveProperty<int> _stars;
    ReactiveProperty<float> _fill;
};

} // namespace Driftwood
