#pragma once

#include "platform/tasks/Task.h"

#include <string>
#include <vector>

namespace Driftwood {

/// The social network, and the ad network that belongs to it.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// Ends whether or not it worked; IsInitialized() tells.
    virtual Task<> Init() = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
};

} // namespace Driftwood
