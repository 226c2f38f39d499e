/*
 * Loads a type and an icon for each goal entry, plus the particle's animation settings, and finds
 * an entry by goal type.
 */
#include "gameplay/goals/LevelGoalConfig.h"

#include "platform/assets/ConfigReader.h"

namespace Driftwood {

LevelGoalConfig::LevelGoalConfig(const ConfigReader& reader)
    : _targetParticleAnimationDuration(reader.Get<float>("_targetParticleAnimationDuration")),
      _targetParticleYAnimationCurve(reader.Get<Easing>("_targetParticleYAnimationCurve")) {
    for (const ConfigReader& entry : reader["_goalSettings"].Items())
        _goalSettings.push_back(
            {entry["_goalType"].AsEnum(LevelGoalType::ClearAllIceTiles), entry.Get<Sprite>("_goalIcon")});
}

const LevelGoalSettings* LevelGoalConfig::GetLevelGoalSettings(LevelGoalType goalType) const {
    // A linear search in file order, so with two entries of one type the first wins.
    const auto found = std::ranges::find(_goalSettings, goalType, &LevelGoalSettings::GoalType);
    return found == _goalSettings.end() ? nullptr : &*found;
}

} // namespace Driftwood
