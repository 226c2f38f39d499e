#pragma once

#include "economy/ads/AdPlacement.h"
#include "platform/reactive/Property.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

/// NotAvailable is a load that has taken too long. It still turns into Available if the video arrives.
enum class RewardedVideoState { Available, Loading, NotAvailable, NoInternet };

enum class AdResult { Success, Failed };

/// Rewarded videos. The game is muted while one shows.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual const ReadOnlyProperty<bool>& IsAdAvailable() const = 0;
    virtual const ReadOnlyProperty<RewardedVideoState>& VideoState() const = 0;
    virtual const Stream<AdPlacement>& OnAdWatchSuccess() const = 0;
    /// Always ends, and with Success only if the video was watched to its end.
    virtual Task<AdResult> PlayAd(AdPlacement adPlacement) = 0;
};

class ICheatAdService {
public:
    virtual ~ICheatAdService() = default;

    /// Holds until the connection or the loaded video next changes.
    virtual void SetState(RewardedVideoState videoState) = 0;
};

} // namespace Driftwood
