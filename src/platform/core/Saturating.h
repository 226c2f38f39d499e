#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Driftwood {

/// Stored amounts can be anything, so sums with them stop at the ends of the range instead of overflowing.
constexpr int SaturateToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

constexpr int SaturatingAdd(int amount, int change) {
    return SaturateToInt(int64_t{amount} + change);
}

} // namespace Driftwood
