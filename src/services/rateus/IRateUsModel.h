#pragma once

#include "platform/tasks/Task.h"

namespace Driftwood {

/// Asks for a store rating: first with a panel and a gift, the next time with the store's own review, then never again.
class IRateUsModel {
public:
    virtual ~IRateUsModel() = default;

    virtual bool ShouldShow() const = 0;
    /// True ends the wait of ShowRateUsPanel().
    virtual void SetRateUsComplete(bool complete) = 0;
    virtual bool RateUsReviewTriggered() const = 0;
    /// Counts as asked whatever comes of it.
    virtual Task<> TryNativeAppReview() = 0;
    /// Ends when the panel has closed, or the store's review is over.
    virtual Task<> ShowRateUsPanel() = 0;
    /// Flies the gift's icon to the panel's button.
    virtual void TriggerParticles() = 0;
};

} // namespace Driftwood
