/*
 * Runs the store's review as two awaited steps, request and then launch, and folds their error
 * codes into one bool.
 */
#pragma once

#include "foundation/logging/ILogger.h"
#include "platform/device/review/IStoreReview.h"
#include "platform/di/Implements.h"
#include "services/rateus/IInAppReviewService.h"

namespace Driftwood {

class GoogleInAppReview final : public Implements<IInAppReviewService>, public TaskOwner {
public:
    GoogleInAppReview(IStoreReview& reviewManager, ILogger& logger)
        : _reviewManager(reviewManager), _logger(logger.SetTag("GoogleInAppReview")) {}

    Task<bool> TryRequestReview() override {
        // The && stops at the first failure: if the request fails, one error is logged, the launch
        // is never tried and the result is false.
        co_return Succeeded(co_await _reviewManager.RequestReviewFlow(), "Android in App Review Request Error") &&
            Succeeded(co_await _reviewManager.LaunchReviewFlow(), "Android in App Review Launch Error");
    }

private:
    // Logs as a side effect, so it should be called once per step.
    bool Succeeded(ReviewErrorCode code, const char* failure) {
        if (code != ReviewErrorCode::NoError) _logger.Error(failure, ToString(code));
        return code == ReviewErrorCode::NoError;
    }

    IStoreReview& _reviewManager;
    ILogger& _logger;
};

} // namespace Driftwood
