#pragma once

#include "platform/device/social/ISocialSdk.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Stands in for the social network.
class LocalSocial final : public Implements<ISocialSdk>, public TaskOwner {
public:
    bool IsInitialized() const override { return _initialized; }
    Task<> Init() override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;

    void SetInitFails(bool fails) { _initFails = fails; }

private:
    bool _initialized = false;
    bool _initFails = false;
};

} // namespace Driftwood
