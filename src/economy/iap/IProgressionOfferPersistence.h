#pragma once

#include "platform/core/DateTime.h"

namespace Driftwood {

enum class ProgressionOfferState;

/// Where each progression offer stands, by catalogue id. Reading creates no record.
class IProgressionOfferPersistence {
public:
    virtual ~IProgressionOfferPersistence() = default;

    /// The smallest date for an offer that was never started.
    virtual DateTime GetStartTime(int id) const = 0;
    virtual ProgressionOfferState GetState(int id) const = 0;
    virtual void StartFromNow(int id) = 0;
    virtual void SetFinished(int id) = 0;
};

} // namespace Driftwood
