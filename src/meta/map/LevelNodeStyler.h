/*
 * Picks a level node's icon, text colour and stars from the configuration, the level's difficulty
 * and the stored progress.
 */
#pragma once

#include "gameplay/level/ILevelsConfig.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "meta/map/SagaMapConfig.h"
#include "meta/map/SagaMapLevelView.h"

namespace Driftwood {

/// Gives a node the stone for its level's difficulty, and the stars that the player has earned there.
class LevelNodeStyler {
public:
    LevelNodeStyler(const ISagaMapConfig& config, const ILevelsConfig& levels, const IProgressPersistence& progress)
        : _config(config), _levels(levels), _progress(progress) {}

    void ShowUnlocked(SagaMapLevelView& node, int level) const { Apply(node, level, _config.LevelUnlocked()); }
    void ShowLocked(SagaMapLevelView& node, int level) const { Apply(node, level, _config.LevelLocked()); }

    // A level without a progress entry takes the MaxStars of a default record.
    int StarsOf(int level) const { return _progress.LevelProgress().ValueOr(level, {}).MaxStars; }

private:
    // The caller picks the settings and the difficulty picks the icon in them: a locked hard level
    // gets IconHard of LevelLocked. Stars are set for locked nodes too, which overwrites what the
    // node showed before.
    void Apply(SagaMapLevelView& node, int level, const SagaLevelSettings& settings) const {
        const bool hard = _levels.GetLevelData(level).Data().LevelDifficulty == LevelDifficulty::Hard;
        node.SetIcon(hard ? settings.IconHard : settings.IconNormal);
        node.SetTextColor(settings.TextColor);
        node.SetStars(StarsOf(level));
    }

    const ISagaMapConfig& _config;
    const ILevelsConfig& _levels;
    const IProgressPersistence& _progress;
};

} // namespace Driftwood
