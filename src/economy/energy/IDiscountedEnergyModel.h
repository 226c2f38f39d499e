#pragma once

#include "platform/reactive/Property.h"

#include <cstdint>

namespace Driftwood {

/// A stretch of wall-clock time in which level starts cost the discounted price.
class IDiscountedEnergyModel {
public:
    virtual ~IDiscountedEnergyModel() = default;

    /// Starts or extends it, and fills the lives meter.
    virtual void AddSeconds(int64_t seconds) = 0;
    virtual const ReadOnlyProperty<bool>& IsActive() const = 0;
    virtual const ReadOnlyProperty<double>& SecondsLeft() const = 0;
};

/// A switch that the debug options keep here. The game doesn't read it.
class ICheatDiscountedEnergyModel {
public:
    virtual ~ICheatDiscountedEnergyModel() = default;

    virtual bool DiscountedEnergyEnabled() const = 0;
    virtual void SetDiscountedEnergyEnabled(bool enabled) = 0;
};

} // namespace Driftwood
