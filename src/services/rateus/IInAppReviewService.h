#pragma once

#include "platform/tasks/Task.h"

namespace Driftwood {

class IInAppReviewService {
public:
    virtual ~IInAppReviewService() = default;

    /// Whether the store's review was shown without an error. An error is logged.
    virtual Task<bool> TryRequestReview() = 0;
};

} // namespace Driftwood
