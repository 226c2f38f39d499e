#pragma once

#include "platform/device/social/ISocialSdk.h"
#include "platform/di/Implements.h"
#include "services/sdk/IFacebookAudienceNetworkService.h"

namespace Driftwood {

class FacebookAudienceNetworkService final : public Implements<IFacebookAudienceNetworkService, IInitializable> {
public:
    explicit FacebookAudienceNetworkService(ISocialSdk& sdk) : _sdk(sdk) {}

    void Initialize() override { _sdk.SetDataProcessingOptions({}); }

    /// Ignored: the flag follows the player's consent, which FacebookService passes on.
    void SetAdvertiserTrackingEnabled(bool) override {}

private:
    ISocialSdk& _sdk;
};

} // namespace Driftwood
