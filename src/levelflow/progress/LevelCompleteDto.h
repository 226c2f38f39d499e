#pragma once

namespace Driftwood {

/// The result of a won level.
struct LevelCompleteDto {
    int LevelNumber = 0;
    float PlayTimeInSeconds = 0;
    double Score = 0;
    int Stars = 0;
    int MaxCombo = 0;
    int QuestResourceCollected = 0;
};

} // namespace Driftwood
