/*
 * Serves one video state to three kinds of user: those who play videos, the cheats, and the
 * start-up code that calls Initialize. The state follows the video and the connection only after
 * Initialize has subscribed to them.
 */
#pragma once

#include "economy/ads/IAdService.h"
#include "foundation/time/ICountdownTimer.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IAudioService;
class IMediationConfig;
class IMediationRewardedVideo;
class INetworkConnectionProvider;

class AdService final : public Implements<IAdService, ICheatAdService, IInitializable>, public TaskOwner {
public:
    AdService(IMediationRewardedVideo& rewardedVideo, const IMediationConfig& config, IDisposer& disposer,
              const INetworkConnectionProvider& network, IAudioService& audioService,
              ICountdownTimerFactory& timerFactory);

    void Initialize() override;

    const ReadOnlyProperty<bool>& IsAdAvailable() const override { return _isAdAvailable; }
    const ReadOnlyProperty<RewardedVideoState>& VideoState() const override { return _videoState; }
    const Stream<AdPlacement>& OnAdWatchSuccess() const override { return _onAdWatchSuccess; }
    Task<AdResult> PlayAd(AdPlacement adPlacement) override;

    // The cheats and the service's own updates both set the state here, so IsAdAvailable follows
    // in either case.
    void SetState(RewardedVideoState videoState) override { _videoState.SetValue(videoState); }

private:
    void UpdateAvailability(RewardedVideoState state);

    IMediationRewardedVideo& _rewardedVideo;
    const IMediationConfig& _config;
    IDisposer& _disposer;
    const INetworkConnectionProvider& _network;
    IAudioService& _audioService;
    ReactiveProperty<RewardedVideoState> _videoState{RewardedVideoState::Available};
    // Must stay below _videoState: members are built in the order of their declaration, and this
    // one is derived from that one.
    ReadOnlyProperty<bool> _isAdAvailable;
    /// How much longer a video may count as loading.
    std::unique_ptr<ICountdownTimer> _countdownTimer;
    Subject<AdPlacement> _onAdWatchSuccess;
};

} // namespace Driftwood
