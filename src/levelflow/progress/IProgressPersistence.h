#pragma once

#include "foundation/savegame/ProgressSavegame.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

struct LevelCompleteDto;

/// The savegame's level progress.
class IProgressPersistence {
public:
    /// The best results by level number.
    using Records = OrderedMap<int, Driftwood::LevelProgress>;

    virtual ~IProgressPersistence() = default;

    /// Always in the catalogue, whatever was saved.
    virtual int CurrentLevel() const = 0;
    /// Changing it marks the level before it as completed, and publishes that first.
    virtual ReactiveProperty<int>& CurrentLevelRx() = 0;
    /// Never falls.
    virtual const ReadOnlyProperty<int>& HighestCompletedLevel() const = 0;
    /// Creates no record.
    virtual void MarkLevelCompleted(int level) = 0;

    virtual const Records& LevelProgress() const = 0;
    virtual void SetLevelProgress(Records records) = 0;
    /// Time, score, combo and stars each improve on their own.
    virtual void PersistLevelProgress(const LevelCompleteDto& dto) = 0;
    /// The best stars of all levels together.
    virtual const ReadOnlyProperty<int>& TotalAcquiredStars() const = 0;

    /// The star threshold of the last chest that was opened; 0 before the first.
    virtual int HighestCollectedStarReward() const = 0;
    virtual void SetHighestCollectedStarReward(int stars) = 0;
};

} // namespace Driftwood
