#pragma once

#include "platform/tween/Tween.h"

namespace Driftwood {

struct FrameTime;

/// Moves every tween that is not part of a sequence, once a frame, in the order of creation, and ends the waits on
/// those that are done.
class TweenRunner {
public:
    Tween Start(std::shared_ptr<Detail::Playable> playable);
    /// For a tween in a sequence, which the sequence moves: ends the waits on it once it is done.
    void Watch(const std::shared_ptr<Detail::Playable>& playable);
    void KillAllOn(const Node& target);
    void Update(const FrameTime& time);
    void Clear();

private:
    static void Advance(Detail::Playable& tween, const FrameTime& time);

    std::vector<std::shared_ptr<Detail::Playable>> _tweens;
};

} // namespace Driftwood
