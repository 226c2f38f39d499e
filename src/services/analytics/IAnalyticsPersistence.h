#pragma once

#include "platform/core/DateTime.h"

namespace Driftwood {

class IAnalyticsPersistence {
public:
    virtual ~IAnalyticsPersistence() = default;

    /// The last moment at which the player was seen in a session.
    virtual DateTime SessionTimeoutStartedUtc() const = 0;
    virtual void SetSessionTimeoutStartedUtc(DateTime time) = 0;
    /// How many sessions have started.
    virtual int SessionNumber() const = 0;
    virtual void SetSessionNumber(int number) = 0;
};

} // namespace Driftwood
