#pragma once

#include <vector>

namespace Driftwood::StarCalculator {

/// Pulls the markers in a little, so that the last one stands on the meter and not on its end.
inline constexpr double KBuffer = 1.05f;

int CountStars(int score, const std::vector<int>& thresholds);
/// The largest threshold; 0 if there is none.
double MaxThreshold(const std::vector<int>& thresholds);
/// From 0 to 1. A meter with no positive maximum stays empty.
float CalculateFill(double score, double max);
/// One place from 0 to 1 for each threshold.
std::vector<float> StarPosition(const std::vector<int>& thresholds, double max);

} // namespace Driftwood::StarCalculator
