#pragma once

#include <string>

namespace Driftwood {

class IMediationConfig {
public:
    virtual ~IMediationConfig() = default;

    /// Empty if ads are off.
    virtual const std::string& SdkKey() const = 0;
    virtual const std::string& RewardedAdUnitId() const = 0;
    /// After n failed loads, the next one waits this many seconds to the power of n.
    virtual int RetryInterval() const = 0;
    /// How long a video counts as loading before it counts as not available.
    virtual int TimeoutInSeconds() const = 0;
};

} // namespace Driftwood
