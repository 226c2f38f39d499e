/*
 * Derives every number from one 64-bit state that Next advances and scrambles, so results depend
 * on the seed and on the order of calls.
 */
#include "platform/core/RandomSource.h"

#include <fmt/format.h>

namespace Driftwood {

uint64_t RandomSource::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly: 0 gives 0 and 0xFFFFFF gives 1.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since INT_MAX - INT_MIN would overflow an int.
    return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vec2 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points outside the sphere are redrawn, so the number of draws varies.
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p.XY();
    }
}

std::string RandomSource::Guid() {
    const uint64_t high = Next();
    const uint64_t low = Next();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 48 & 0x3FFF), low & 0xFFFF'FFFF'FFFF);
}

} // namespace Driftwood
