#pragma once

#include "platform/device/Journal.h"
#include "platform/device/review/IStoreReview.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

/// Stands in for the store's rating sheet.
class LocalStoreReview final : public Implements<IStoreReview>, public TaskOwner {
public:
    Task<ReviewErrorCode> RequestReviewFlow() override { return Answer("RequestReviewFlow", _requestResult); }
    Task<ReviewErrorCode> LaunchReviewFlow() override { return Answer("LaunchReviewFlow", _launchResult); }

    void SetResults(ReviewErrorCode request, ReviewErrorCode launch) {
        _requestResult = request;
        _launchResult = launch;
    }

private:
    Task<ReviewErrorCode> Answer(const char* call, ReviewErrorCode result) {
        Journal::Write("review", call);
        co_await NextFrame();
        co_return result;
    }

    ReviewErrorCode _requestResult = ReviewErrorCode::NoError;
    ReviewErrorCode _launchResult = ReviewErrorCode::NoError;
};

} // namespace Driftwood
