#pragma once

#include "platform/tween/Easing.h"

namespace Driftwood {

/// The combo table. Levels count from 1 to MaxCombo(); any other throws.
class IComboSystemConfig {
public:
    virtual ~IComboSystemConfig() = default;

    /// The seconds in which the level's points drain away.
    virtual float GetTimeLimitForLevel(int level) const = 0;
    /// What one match adds.
    virtual int GetPointsForLevel(int level) const = 0;
    /// The points to exceed for the next level.
    virtual int GetInternalNeedForLevel(int level) const = 0;
    virtual const Easing& DepletionEase() const = 0;
    virtual const Easing& ReFillEase() const = 0;
    virtual float ReFillDuration() const = 0;
    virtual int MaxCombo() const = 0;
};

} // namespace Driftwood
