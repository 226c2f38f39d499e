/*
 * Keeps the savegame's level progress and the observable values in step. The constructor first
 * turns the saved level into a playable one. After that, a change of the current level also marks
 * the level before it, and a change of the records is followed by a new star count.
 */
#include "levelflow/progress/ProgressPersistence.h"

#include "gameplay/level/ILevelsConfig.h"
#include "levelflow/progress/LevelCompleteDto.h"

#include <algorithm>
#include <climits>

namespace Driftwood {
namespace {

// Needs a catalogue of at least one level, since the clamp below has levelCount - 1 as its upper
// bound. With 50 levels won and 50 still current, a catalogue of 60 gives clamp(50, 0, 59) + 1 =
// 51. An empty savegame with 0 and 0 gives level 1.
int PlayableCurrentLevel(const ProgressSavegame& savegame, int levelCount) {
    // Whoever wins the last level stays on it, and a later catalogue may be longer.
    const bool wasLastLevel = savegame.CurrentLevel == savegame.HighestCompletedLevel;
    if (savegame.CurrentLevel >= 1 && !wasLastLevel) return std::min(savegame.CurrentLevel, levelCount);
    // The first level that has not been won: a replay would never move the player on.
    return std::clamp(savegame.HighestCompletedLevel, 0, levelCount - 1) + 1;
}

} // namespace

ProgressPersistence::ProgressPersistence(ProgressSavegame& savegame, const ILevelsConfig& levelsConfig)
    : _savegame(savegame),
      _currentLevel(PlayableCurrentLevel(savegame, levelsConfig.LevelCount()),
                    [this](int level) { StoreCurrentLevel(level); }),
      _highestCompletedLevel(savegame.HighestCompletedLevel) {
    // The level may have been corrected above, so the savegame takes over what the property holds.
    _savegame.CurrentLevel = CurrentLevel();
    CountStars();
}

void ProgressPersistence::MarkLevelCompleted(int level) {
    // The maximum keeps a replay from lowering it: level 3 with 10 already completed stays at 10.
    _highestCompletedLevel.SetValue(std::max(level, _savegame.HighestCompletedLevel));
}

void ProgressPersistence::SetLevelProgress(Records records) {
    _savegame.LevelProgress = std::move(records);
    CountStars();
}

void ProgressPersistence::PersistLevelProgress(const LevelCompleteDto& dto) {
    if (Driftwood::LevelProgress* best = _savegame.LevelProgress.Find(dto.LevelNumber)) {
        // A shorter time is better, while the rest improve upwards. A best of 40 s and 900 points,
        // followed by 35 s and 700, becomes 35 s and 900, which no single run has reached.
        best->BestTime = std::min(best->BestTime, dto.PlayTimeInSeconds);
        best->BestScore = std::max(best->BestScore, dto.Score);
        best->MaxCombo = std::max(best->MaxCombo, dto.MaxCombo);
        best->MaxStars = std::max(best->MaxStars, dto.Stars);
    } else {
        _savegame.LevelProgress[dto.LevelNumber] = {dto.PlayTimeInSeconds, dto.Score, dto.MaxCombo, dto.Stars};
    }
    CountStars();
}

void ProgressPersistence::StoreCurrentLevel(int level) {
    _savegame.CurrentLevel = level;
    // Moving on to level 8 marks 7. A level of 0 or below has none before it and marks nothing.
    if (level > 0) MarkLevelCompleted(level - 1);
}

// Counts afresh from all records, so a replay that lifts a level from 1 star to 3 adds 2 and not
// 3. The sum is 64 bits wide and is clamped before the cast, so large saved numbers cannot
// overflow the int.
void ProgressPersistence::CountStars() {
    int64_t total = 0;
    for (const auto& [level, best] : _savegame.LevelProgress) total += best.MaxStars;
    _totalStars.SetValue(static_cast<int>(std::clamp<int64_t>(total, 0, INT_MAX)));
}

} // namespace Driftwood
