/*
 * Offers the savegame's progress as properties that others can watch. Writes go through the
 * methods or the current level's property, and the records are handed out as a constant reference
 * into the savegame, without a copy. The savegame therefore has to outlive this object.
 */
#pragma once

#include "levelflow/progress/IProgressPersistence.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ILevelsConfig;

class ProgressPersistence final : public Implements<IProgressPersistence> {
public:
    ProgressPersistence(ProgressSavegame& savegame, const ILevelsConfig& levelsConfig);

    int CurrentLevel() const override { return _currentLevel.Value(); }
    ReactiveProperty<int>& CurrentLevelRx() override { return _currentLevel; }
    const ReadOnlyProperty<int>& HighestCompletedLevel() const override { return _highestCompletedLevel; }
    void MarkLevelCompleted(int level) override;

    const Records& LevelProgress() const override { return _savegame.LevelProgress; }
    void SetLevelProgress(Records records) override;
    void PersistLevelProgress(const LevelCompleteDto& dto) override;
    const ReadOnlyProperty<int>& TotalAcquiredStars() const override { return _totalStars; }

    int HighestCollectedStarReward() const override { return _savegame.HighestCollectedStarReward; }
    void SetHighestCollectedStarReward(int stars) override { _savegame.HighestCollectedStarReward = stars; }

private:
    void StoreCurrentLevel(int level);
    void CountStars();

    ProgressSavegame& _savegame;
    // Declared after _savegame, because its callback writes there through StoreCurrentLevel.
    ReactivePropertyWrapper<int> _currentLevel;
    ReactivePropertyWrapper<int> _highestCompletedLevel;
    // Derived from the records and not saved, so whatever changes them must call CountStars
    // afterwards.
    ReactiveProperty<int> _totalStars;
};

} // namespace Driftwood
