#pragma once

#include "platform/reactive/Stream.h"

#include <string>

namespace Driftwood {

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string Placement;
    std::string NetworkName;
    /// In US dollars.
    double Revenue = 0;
};

/// What becomes of a rewarded video. A failure carries its description.
struct RewardedAdEvents {
    Subject<> Loaded;
    Subject<std::string> LoadFailed;
    Subject<> Displayed;
    Subject<std::string> DisplayFailed;
    Subject<AdInfo> RevenuePaid;
    /// Before Hidden, if at all.
    Subject<> RewardReceived;
    Subject<> Hidden;
};

/// The service that finds and shows rewarded videos. It never answers within the call that asks.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void Start(const std::string& sdkKey, const std::string& userId) = 0;
    virtual const Stream<>& OnInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    /// Uses the loaded video up, whether or not it can be shown.
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
    virtual const RewardedAdEvents& Rewarded() const = 0;
};

} // namespace Driftwood
