/*
 * Reads the ad settings once, in the constructor, and picks the ad unit at each call: the iOS one
 * on iOS, the Android one otherwise.
 */
#include "economy/ads/MediationConfig.h"

#include "foundation/providers/PlatformProvider.h"
#include "platform/assets/ConfigReader.h"

#include <climits>

namespace Driftwood {

// The lower bound of 1 matters to the retry wait, which would be zero seconds with an interval of
// 0.
MediationConfig::MediationConfig(const ConfigReader& reader)
    : _sdkKey(reader.Get<std::string>("_sdkKey")),
      _rewardedAdUnitIdAndroid(reader.Get<std::string>("_rewardedAdUnitIdAndroid")),
      _rewardedAdUnitIdIos(reader.Get<std::string>("_rewardedAdUnitIdIos")),
      _retryInterval(reader["_retryInterval"].InRange(1, INT_MAX)),
      _timeoutInSeconds(reader["_timeoutInSeconds"].InRange(1, INT_MAX)) {}

const std::string& MediationConfig::RewardedAdUnitId() const {
    return PlatformProvider::Instance().IsIos() ? _rewardedAdUnitIdIos : _rewardedAdUnitIdAndroid;
}

} // namespace Driftwood
