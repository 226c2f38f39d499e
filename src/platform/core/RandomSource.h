#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string>

namespace Driftwood {

/// Gives the same numbers for the same seed on every machine, which the standard distributions don't promise.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// A point inside the unit sphere, seen from the front.
    Vec2 InsideUnitSphere();
    /// 36 characters: lower-case hexadecimal digits grouped 8-4-4-4-12.
    std::string Guid();

private:
    uint64_t Next();

    uint64_t _state;
};

/// The running engine's source for everything that decides the game.
RandomSource& Random();

} // namespace Driftwood
