#pragma once

#include "platform/core/DateTime.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// The savegame's lives. Only the two energy models write here.
class IEnergyPersistence {
public:
    virtual ~IEnergyPersistence() = default;

    /// The start of the refill period that is running. It means nothing while the meter is full.
    virtual DateTime RefillStartedUtc() const = 0;
    virtual void SetRefillStartedUtc(DateTime time) = 0;
    virtual ReactiveProperty<int>& CurrentAmount() = 0;
    virtual DateTime DiscountedEnergyFinishUtc() const = 0;
    virtual void SetDiscountedEnergyFinishUtc(DateTime time) = 0;
};

} // namespace Driftwood
