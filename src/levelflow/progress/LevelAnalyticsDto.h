#pragma once

#include <string>

namespace Driftwood {

enum class EndLevelType { Win, Fail };

/// What analytics learns of a level that has been won or lost.
struct LevelAnalyticsDto {
    int LevelNumber = 0;
    std::string LevelId{};
    float PlayTimeInSeconds = 0;
    double Score = 0;
    int Stars = 0;
    int MaxCombo = 0;
    Driftwood::EndLevelType EndLevelType = Driftwood::EndLevelType::Win;
};

} // namespace Driftwood
