#pragma once

#include "foundation/pools/IViewPool.h"
#include "gameplay/score/IScoreModel.h"

namespace Driftwood {

class Label;
struct IAnimationConfig;

/// The points of one match, which rise from it and fade.
class ScoreTextUpView final : public View {
public:
    ScoreTextUpView(Node& node, IViewPool<ScoreTextUpView>& pool, const IAnimationConfig& animationConfig);

    /// Rises to a height above its parent, and then returns to the pool.
    void AnimateScore(const ScoreAnimationDto& dto);

private:
    IViewPool<ScoreTextUpView>& _pool;
    const IAnimationConfig& _animationConfig;
    Label& _points;
};

} // namespace Driftwood
