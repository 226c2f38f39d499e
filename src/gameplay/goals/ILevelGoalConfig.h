#pragma once

#include "gameplay/goals/LevelGoalType.h"
#include "platform/assets/Sprite.h"
#include "platform/tween/Easing.h"

namespace Driftwood {

struct LevelGoalSettings {
    LevelGoalType GoalType{};
    Sprite GoalIcon;
};

/// The look of a particle that would fly from a cleared tile to the goal counter. The HUD does without one.
class ILevelGoalConfig {
public:
    virtual ~ILevelGoalConfig() = default;

    /// Null if the goal has none.
    virtual const LevelGoalSettings* GetLevelGoalSettings(LevelGoalType goalType) const = 0;
    virtual float TargetParticleAnimationDuration() const = 0;
    virtual const Easing& TargetParticleYAnimationCurve() const = 0;
};

} // namespace Driftwood
