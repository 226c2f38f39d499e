/*
 * Lets callers say whether advertisers may track the player.
 */
#pragma once

namespace Driftwood {

class IFacebookAudienceNetworkService {
public:
    virtual ~IFacebookAudienceNetworkService() = default;

    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

} // namespace Driftwood
