#pragma once

#include "platform/core/EnumNames.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

enum class ReviewErrorCode { NoError, RequestFailed, LaunchFailed, StoreNotFound };

inline std::string ToString(ReviewErrorCode code) {
    return NameOf(code, {"NoError", "RequestFailed", "LaunchFailed", "StoreNotFound"});
}

/// The store's own rating sheet. It never tells whether the player rated.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    virtual Task<ReviewErrorCode> RequestReviewFlow() = 0;
    /// After a request that ended without an error.
    virtual Task<ReviewErrorCode> LaunchReviewFlow() = 0;
};

} // namespace Driftwood
