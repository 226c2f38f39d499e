/*
 * Computes eased progress from a named formula or from a smooth curve through keys. Read builds
 * either kind and checks the keys, whose order FollowKeys relies on. Named eases are worked out
 * from their place in the enumeration: one In formula for each family, mirrored for Out and joined
 * from two halves for InOut.
 */
#include "platform/tween/Easing.h"

#include "platform/assets/ConfigReader.h"

#include <array>

namespace Driftwood {
namespace {

// After Linear, the enumeration lists each family with each direction.
enum Family { Sine, Quad, Cubic, Quart, Back };
enum Direction { In, Out, InOut };
constexpr std::array<std::string_view, 5> KFamilies{"Sine", "Quad", "Cubic", "Quart", "Back"};
constexpr std::array<std::string_view, 3> KDirections{"In", "Out", "InOut"};

} // namespace

Easing Easing::Read(const ConfigReader& reader) {
    if (reader.IsObject()) {
        const auto keys = reader.Get<std::vector<Vec2>>("_keys");
        // Two equal x count as not rising, since FollowKeys divides by the distance between keys.
        const bool rising = std::ranges::adjacent_find(keys, std::greater_equal{}, &Vec2::x) == keys.end();
        if (keys.size() < 2 || keys.front().x != 0 || keys.back().x != 1 || !rising)
            reader.Fail("expected keys whose x rises from 0 to 1");
        Easing curve;
        curve._keys = std::make_shared<const std::vector<Vec2>>(keys);
        return curve;
    }
    const auto name = reader.As<std::string>();
    if (name == "Linear") return Ease::Linear;
    // OutQuad is found at i = 4: direction 4 % 3 = 1, family 4 / 3 = 1, and value 5, as Linear
    // takes 0.
    for (size_t i = 0; i < KFamilies.size() * KDirections.size(); ++i)
        if (name == std::string{KDirections[i % 3]}.append(KFamilies[i / 3])) return static_cast<Ease>(i + 1);
    reader.Fail("expected the name of an ease, such as OutQuad");
}

Easing Easing::WithOvershoot(float overshoot) const {
    Easing easing = *this;
    easing._overshoot = overshoot;
    return easing;
}

float Easing::operator()(float progress) const {
    const float t = Clamp01(progress);
    if (_keys) return FollowKeys(t);
    // The ends are returned as they are, so that rounding in the formulas can't leave a tween just
    // short of its target.
    if (_ease == Ease::Linear || t == 0 || t == 1) return t;
    switch ((static_cast<int>(_ease) - 1) % 3) {
    case In: return EaseIn(t);
    case Out: return 1 - EaseIn(1 - t);
    // InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    default: return t < 0.5f ? EaseIn(2 * t) / 2 : 1 - EaseIn(2 - 2 * t) / 2;
    }
}

float Easing::EaseIn(float t) const {
    switch ((static_cast<int>(_ease) - 1) / 3) {
    case Sine: return 1 - std::cos(t * KPi / 2);
    case Quad: return t * t;
    case Cubic: return t * t * t;
    case Quart: return t * t * t * t;
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 by default, which is the
    // swing backwards.
    default: return t * t * ((_overshoot + 1) * t - _overshoot);
    }
}

float Easing::FollowKeys(float t) const {
    const std::vector<Vec2>& keys = *_keys;
    // Stops at the last but one key at the latest, so that keys[i + 1] exists.
    size_t i = 0;
    while (i + 2 < keys.size() && keys[i + 1].x < t) ++i;
    // The slope between a key's two neighbours; the first and last key stand in for the neighbour
    // they lack.
    const auto slopeAt = [&keys](size_t key) {
        const Vec2 span = keys[std::min(key + 1, keys.size() - 1)] - keys[key > 0 ? key - 1 : 0];
        return span.y / span.x;
    };
    const float width = keys[i + 1].x - keys[i].x;
    const float u = (t - keys[i].x) / width;
    // Zero at both keys, so it bends the curve to the slopes without moving it off the keys.
    const float bend = u * (1 - u) * width * ((1 - u) * slopeAt(i) - u * slopeAt(i + 1));
    return Lerp(keys[i].y, keys[i + 1].y, u * u * (3 - 2 * u)) + bend;
}

} // namespace Driftwood
