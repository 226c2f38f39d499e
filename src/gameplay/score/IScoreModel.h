#pragma once

#include "platform/core/Math.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// The points of one match, and where in the world it was made.
struct ScoreAnimationDto {
    Vec2 Position;
    int Score = 0;
};

class IScoreModel {
public:
    virtual ~IScoreModel() = default;

    virtual const ReadOnlyProperty<int>& Score() const = 0;
    /// Scores one triple, at the combo level that this very triple leads to.
    virtual void TileMatch(Vec2 position) = 0;
    virtual const Stream<ScoreAnimationDto>& FeedbackTrigger() const = 0;
};

class ICheatScoreModel {
public:
    virtual ~ICheatScoreModel() = default;

    virtual void SetScore(int scorePoints) = 0;
};

} // namespace Driftwood
