/*
 * Works out one video state from two sources, the loaded video and the connection, and puts a time
 * limit on loading. A change of either source goes through StateOf to UpdateAvailability, which
 * drives the countdown and then sets the state. _isAdAvailable is derived from that state, so it
 * is not set separately.
 */
#include "economy/ads/AdService.h"

#include "economy/ads/IMediationConfig.h"
#include "economy/ads/IMediationRewardedVideo.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/providers/INetworkConnectionProvider.h"

namespace Driftwood {
namespace {

// The connection counts first: a loaded video without a connection still gives NoInternet.
// NotAvailable never comes from here.
RewardedVideoState StateOf(bool loaded, bool connected) {
    if (!connected) return RewardedVideoState::NoInternet;
    return loaded ? RewardedVideoState::Available : RewardedVideoState::Loading;
}

bool IsAvailable(RewardedVideoState state) {
    return state == RewardedVideoState::Available;
}

} // namespace

AdService::AdService(IMediationRewardedVideo& rewardedVideo, const IMediationConfig& config, IDisposer& disposer,
                     const INetworkConnectionProvider& network, IAudioService& audioService,
                     ICountdownTimerFactory& timerFactory)
    : _rewardedVideo(rewardedVideo),
      _config(config),
      _disposer(disposer),
      _network(network),
      _audioService(audioService),
      _isAdAvailable(ToProperty(_videoState.Select(&IsAvailable), disposer)),
      _countdownTimer(timerFactory.Create(TimeType::Real, disposer)) {}

void AdService::Initialize() {
    // Turns a load that lasts too long into NotAvailable.
    _countdownTimer->OnExpire().Subscribe(_disposer, [this] { SetState(RewardedVideoState::NotAvailable); });
    _rewardedVideo.AdAvailable()
        .CombineLatest(_network.IsConnected(), &StateOf)
        .Subscribe(_disposer, [this](RewardedVideoState state) { UpdateAvailability(state); });
    _rewardedVideo.AdOpened().Subscribe(_disposer, [this] { _audioService.SetMuteAll(true); });
    _rewardedVideo.AdClosed().Subscribe(_disposer, [this] { _audioService.SetMuteAll(false); });
}

Task<AdResult> AdService::PlayAd(AdPlacement adPlacement) {
    const AdResult result = co_await _rewardedVideo.PlayAd(adPlacement);
    // Published before the result is returned, so listeners hear of the reward before the caller
    // of PlayAd goes on.
    if (result == AdResult::Success) _onAdWatchSuccess.Publish(adPlacement);
    _audioService.SetMuteAll(false);
    co_return result;
}

// With a timeout of 10, a video that is still loading ten seconds after the connection returns
// becomes NotAvailable. If it loads after four, the countdown is cancelled and the state is
// Available.
void AdService::UpdateAvailability(RewardedVideoState state) {
    if (state == RewardedVideoState::Loading)
        _countdownTimer->StartFromNow(_config.TimeoutInSeconds());
    else
        _countdownTimer->Cancel();
    SetState(state);
}

} // namespace Driftwood
