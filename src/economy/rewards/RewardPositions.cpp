/*
 * Computes offsets around an origin for laying out several rewards, with both layouts reduced to a
 * first angle and a step.
 */
#include "economy/rewards/RewardPositions.h"

namespace Driftwood {
namespace {

std::vector<Vec2> Spread(size_t count, float radius, float firstDegrees, float stepDegrees) {
    std::vector<Vec2> positions(count);
    for (size_t i = 0; i < count; ++i)
        positions[i] = Vec2::Direction(firstDegrees + stepDegrees * static_cast<float>(i)) * radius;
    return positions;
}

} // namespace

std::vector<Vec2> CalculatePositionsInCircle(size_t itemsCount, float radius) {
    // A lone item gets a zero offset, and no items give an empty list without dividing by zero.
    if (itemsCount < 2) return std::vector<Vec2>(itemsCount);
    return Spread(itemsCount, radius, 0, 360 / static_cast<float>(itemsCount));
}

std::vector<Vec2> CalculatePositionsInArc(size_t itemsCount, float radius, float circlesPart) {
    // Avoids dividing by itemsCount - 1; a lone item sits straight up at full radius.
    if (itemsCount < 2) return Spread(itemsCount, radius, 90, 0);
    // With circlesPart 4 and three items, the span is 90 and the angles are 45, 90 and 135.
    const float span = 360 / circlesPart;
    return Spread(itemsCount, radius, 90 - span / 2, span / static_cast<float>(itemsCount - 1));
}

} // namespace Driftwood
