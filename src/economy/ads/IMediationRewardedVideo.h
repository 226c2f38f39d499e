#pragma once

#include "economy/ads/IAdService.h"

#include <string>

namespace Driftwood {

/// One paid impression.
struct AdRevenueDto {
    double Revenue = 0;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
};

/// Keeps one rewarded video loaded: it loads the next after every showing, and retries ever more slowly.
class IMediationRewardedVideo {
public:
    virtual ~IMediationRewardedVideo() = default;

    /// Fails at once if no video is ready, and later if the video can't be shown or is closed before its reward.
    virtual Task<AdResult> PlayAd(AdPlacement adPlacement) = 0;
    virtual const ReadOnlyProperty<bool>& AdAvailable() const = 0;
    virtual const Stream<>& AdOpened() const = 0;
    virtual const Stream<>& AdClosed() const = 0;
    virtual const Stream<AdRevenueDto>& OnRewardedAdRevenuePaid() const = 0;
};

} // namespace Driftwood
