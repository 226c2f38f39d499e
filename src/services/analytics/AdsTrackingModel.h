/*
 * Passes two ad streams on to analytics: revenue payments from the mediation layer and successful
 * watches from the ad service. Nothing is reported until Initialize has subscribed to both. The
 * streams are handled independently, so a payment is not matched to a watch.
 */
#pragma once

#include "economy/ads/IMediationRewardedVideo.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "platform/di/Implements.h"
#include "services/analytics/IAnalyticsService.h"

namespace Driftwood {

/// Reports the videos that were watched to their end, and what every video has earned.
class AdsTrackingModel final : public Implements<IInitializable> {
public:
    AdsTrackingModel(IAdService& adService, IMediationRewardedVideo& mediationRewardedVideo,
                     IAnalyticsService& analyticsService, const ILevelProgressModel& levelProgressModel,
                     IDisposer& disposer)
        : _adService(adService),
          _mediationRewardedVideo(mediationRewardedVideo),
          _analyticsService(analyticsService),
          _levelProgressModel(levelProgressModel),
          _disposer(disposer) {}

    void Initialize() override {
        // The callbacks capture this, so the disposer has to end both subscriptions before this
        // object is destroyed.
        _mediationRewardedVideo.OnRewardedAdRevenuePaid().Subscribe(
            _disposer, [this](const AdRevenueDto& revenue) { _analyticsService.TrackAdRevenue(revenue); });
        // The level is read when the success arrives, not when subscribing, so the event carries
        // the level selected at that moment.
        _adService.OnAdWatchSuccess().Subscribe(_disposer, [this](AdPlacement placement) {
            _analyticsService.TrackAdWatched(placement, _levelProgressModel.SelectedLevel().Value());
        });
    }

private:
    IAdService& _adService;
    IMediationRewardedVideo& _mediationRewardedVideo;
    IAnalyticsService& _analyticsService;
    const ILevelProgressModel& _levelProgressModel;
    IDisposer& _disposer;
};

} // namespace Driftwood
