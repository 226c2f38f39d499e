#pragma once

#include "platform/core/OrderedMap.h"

namespace Driftwood {

/// The best results of a level that has been won.
struct LevelProgress {
    /// In seconds.
    float BestTime = 0;
    double BestScore = 0;
    int MaxCombo = 0;
    int MaxStars = 0;

    bool operator==(const LevelProgress&) const = default;
};

struct ProgressSavegame {
    static ProgressSavegame Create() { return {}; }

    int CurrentLevel = 1;
    int HighestCompletedLevel = 0;
    /// By level number.
    OrderedMap<int, Driftwood::LevelProgress> LevelProgress;
    /// The star threshold of the last chest that was opened.
    int HighestCollectedStarReward = 0;
};

} // namespace Driftwood
