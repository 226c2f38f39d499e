#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Driftwood {

/// Evenly spaced and counter-clockwise, starting on the right. A single item lies in the centre.
std::vector<Vec2> CalculatePositionsInCircle(size_t itemsCount, float radius);
/// From right to left on an arc around straight up, which is a full turn divided by `circlesPart`.
std::vector<Vec2> CalculatePositionsInArc(size_t itemsCount, float radius, float circlesPart);

} // namespace Driftwood
