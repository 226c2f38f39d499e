#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <vector>

namespace Driftwood {

class ConfigReader;

enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    // clang-format on
};

/// Maps progress from 0 to 1 to eased progress: a named ease, or a curve through keys.
class Easing {
public:
    /// Only the back eases overshoot.
    Easing(Ease ease = Ease::OutQuad, float overshoot = 1.70158f) : _ease(ease), _overshoot(overshoot) {}

    /// A name such as "OutBack", or a curve: {"_keys": [{"x": 0, "y": 0}, ...]} with x rising from 0 to 1.
    static Easing Read(const ConfigReader& reader);

    Easing WithOvershoot(float overshoot) const;
    float operator()(float progress) const;

private:
    float EaseIn(float t) const;
    float FollowKeys(float t) const;

    Ease _ease;
    float _overshoot;
    std::shared_ptr<const std::vector<Vec2>> _keys;
};

template <class T>
T EasedValue(T from, T to, float progress, const Easing& easing) {
    return Lerp(from, to, easing(progress));
}

} // namespace Driftwood
