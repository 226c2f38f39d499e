#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

/// Counted from the previous chest. `Current` may be beyond `Target`.
struct StarProgress {
    bool operator==(const StarProgress&) const = default;

    int Current = 0;
    int Target = 1;
};

/// The track of chests that stars fill. It goes by the total that the HUD shows, so it advances as the stars land.
class IStarProgressModel {
public:
    virtual ~IStarProgressModel() = default;

    virtual const ReadOnlyProperty<bool>& IsClaimable() const = 0;
    virtual const ReadOnlyProperty<int>& TotalStars() const = 0;
    /// One of one after the last chest.
    virtual StarProgress Progress() const = 0;
    virtual bool FirstRewardCollected() const = 0;
    /// True once a level has been won.
    virtual const ReadOnlyProperty<bool>& IsUnlocked() const = 0;
    /// Pays the next chest, if it is claimable.
    virtual void Collect() = 0;
};

} // namespace Driftwood
