/*
 * Holds the arithmetic that turns a score and a level's thresholds into stars, fill and marker
 * places.
 */
#include "gameplay/score/StarCalculator.h"

#include "platform/core/Math.h"

namespace Driftwood::StarCalculator {

int CountStars(int score, const std::vector<int>& thresholds) {
    // Needs no sorted list. With 1000, 2000 and 3000, a score of 2000 gives 2 stars.
    return static_cast<int>(std::ranges::count_if(thresholds, [score](int threshold) { return score >= threshold; }));
}

double MaxThreshold(const std::vector<int>& thresholds) {
    return thresholds.empty() ? 0 : std::ranges::max(thresholds);
}

float CalculateFill(double score, double max) {
    return max > 0 ? Clamp01(static_cast<float>(score / max)) : 0;
}

std::vector<float> StarPosition(const std::vector<int>& thresholds, double max) {
    std::vector<float> positions;
    positions.reserve(thresholds.size());
    // With a maximum of 3000 the divisor is 3150, so the last marker stands at about 0.95.
    for (const int threshold : thresholds) positions.push_back(CalculateFill(threshold, max * KBuffer));
    return positions;
}

} // namespace Driftwood::StarCalculator
