/*
 * Keeps the goal icons and particle settings that the constructor reads, unchanged from then on.
 */
#pragma once

#include "gameplay/goals/ILevelGoalConfig.h"
#include "platform/di/Implements.h"

#include <vector>

namespace Driftwood {

class ConfigReader;

class LevelGoalConfig final : public Implements<ILevelGoalConfig> {
public:
    explicit LevelGoalConfig(const ConfigReader& reader);

    // The pointer leads into _goalSettings, so it holds as long as this config lives and the
    // vector isn't altered.
    const LevelGoalSettings* GetLevelGoalSettings(LevelGoalType goalType) const override;
    float TargetParticleAnimationDuration() const override { return _targetParticleAnimationDuration; }
    const Easing& TargetParticleYAnimationCurve() const override { return _targetParticleYAnimationCurve; }

private:
    std::vector<LevelGoalSettings> _goalSettings;
    float _targetParticleAnimationDuration;
    Easing _targetParticleYAnimationCurve;
};

} // namespace Driftwood
