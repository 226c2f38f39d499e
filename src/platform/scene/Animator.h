#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace Driftwood {

/// Plays a clip on scaled time, from its start each time the node becomes visible.
class Animator : public Behaviour {
public:
    struct Clip {
        float Duration = 1;
        bool Loop = true;
        /// Sets the animated values for a moment of the clip, from 0 to 1.
        std::function<void(float)> Pose;
    };

    Animator(Node& node, Clip clip) : Behaviour(node), _clip(std::move(clip)) {}

    /// How many times the clip's length has passed.
    float NormalizedTime() const { return static_cast<float>(_time / _clip.Duration); }

    void Update() override;

protected:
    void OnEnable() override;

private:
    Clip _clip;
    double _time = 0;
};

} // namespace Driftwood
