/*
 * Keeps its own copies of the ad settings, so the strings returned by reference stay valid as long
 * as this object lives.
 */
#pragma once

#include "economy/ads/IMediationConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ConfigReader;

class MediationConfig final : public Implements<IMediationConfig> {
public:
    explicit MediationConfig(const ConfigReader& reader);

    const std::string& SdkKey() const override { return _sdkKey; }
    const std::string& RewardedAdUnitId() const override;
    int RetryInterval() const override { return _retryInterval; }
    int TimeoutInSeconds() const override { return _timeoutInSeconds; }

private:
    std::string _sdkKey;
    std::string _rewardedAdUnitIdAndroid;
    std::string _rewardedAdUnitIdIos;
    // The base of a power, in seconds: 3 gives waits of 3, 9 and 27.
    int _retryInterval;
    int _timeoutInSeconds;
};

} // namespace Driftwood
