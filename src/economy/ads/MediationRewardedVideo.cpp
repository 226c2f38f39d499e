/*
 * Runs the cycle of one rewarded video: load it, show it, load the next. The first load waits for
 * the mediation to be initialized; later ones follow a closed video, a failed display or a retry
 * wait. The mediation reports through events while the caller of PlayAd waits on a task, and
 * ResolvePlay joins the two by ending that task at the first event that decides it.
 */
#include "economy/ads/MediationRewardedVideo.h"

#include "economy/ads/IMediationConfig.h"
#include "economy/ads/IMediationService.h"
#include "foundation/logging/ILogger.h"
#include "foundation/providers/INetworkConnectionProvider.h"
#include "foundation/reactive/ReactiveExtensions.h"
#include "foundation/time/IDispatcher.h"
#include "platform/device/ads/IAdMediation.h"
#include "platform/tasks/Waits.h"

#include <cmath>

namespace Driftwood {
namespace {

// Limits the wait between loads: with a retry interval of 2, the waits are 2, 4, 8, 16, 32 and 64
// seconds, and stay at 64.
constexpr int KMaxRetryExponent = 6;

} // namespace

MediationRewardedVideo::MediationRewardedVideo(IAdMediation& mediation, const IMediationService& mediationService,
                                               const IMediationConfig& config, IDisposer& disposer,
                                               ITransientDisposer& pendingWait,
                                               const INetworkConnectionProvider& network, const IDispatcher& dispatcher,
                                               ILogger& logger)
    : _mediation(mediation),
      _mediationService(mediationService),
      _config(config),
      _disposer(disposer),
      _pendingWait(pendingWait),
      _network(network),
      _dispatcher(dispatcher),
      _logger(logger.SetTag("MediationRewardedVideo")) {
    _logger.SetIsEnabled(false);
}

void MediationRewardedVideo::Initialize() {
    ReactiveExtensions::IfTrue(_mediationService.IsInitialized()).First().Subscribe(_disposer, [this] { Load(); });

    const RewardedAdEvents& events = _mediation.Rewarded();
    events.Loaded.Subscribe(_disposer, [this] { OnLoaded(); });
    events.LoadFailed.Subscribe(_disposer, [this](const std::string& error) { OnLoadFailed(error); });
    events.Displayed.Subscribe(_disposer, [this] { _videoOpened.Publish(); });
    events.RevenuePaid.Subscribe(_disposer, [this](const AdInfo& ad) {
        // The values must keep the order of AdRevenueDto's fields. Three of them are names, and a
        // mix-up among those could go unnoticed.
        _onRewardedAdRevenuePaid.Publish({ad.Revenue, ad.NetworkName, ad.AdUnitIdentifier, ad.Placement});
    });
    events.Hidden.Subscribe(_disposer, [this] { OnHidden(); });
    events.DisplayFailed.Subscribe(_disposer, [this](const std::string& error) { OnDisplayFailed(error); });
    events.RewardReceived.Subscribe(_disposer, [this] { ResolvePlay(AdResult::Success); });

    // Asks the mediation again, since its answer may have changed during the pause.
    _dispatcher.OnApplicationPauseExit().Subscribe(_disposer, [this] { UpdateReadyState(); });
}

Task<AdResult> MediationRewardedVideo::PlayAd(AdPlacement adPlacement) {
    if (!IsReady()) {
        _logger.Error("Trying to show Rewarded Video when it's not ready!");
        co_return AdResult::Failed;
    }
    // Ends a play that is still waiting. Otherwise emplace would replace its source and its caller
    // would get no result.
    ResolvePlay(AdResult::Failed);
    // The task is taken before the show, because an event raised within that call could already
    // empty _taskCompletionSource.
    const Task<AdResult> result = _taskCompletionSource.emplace().GetTask();
    _isReady.SetValue(false);
    _mediation.ShowRewardedAd(*_adUnitOfLoadingAd, ToString(adPlacement));
    co_return co_await result;
}

bool MediationRewardedVideo::IsReady() const {
    return _adUnitOfLoadingAd && _mediation.IsRewardedAdReady(*_adUnitOfLoadingAd);
}

// Without a connection, waits for one and then calls itself again. Clearing first keeps repeated
// calls from piling up subscriptions.
void MediationRewardedVideo::Load() {
    if (!_network.IsConnected().Value()) {
        _pendingWait.Clear();
        ReactiveExtensions::IfTrue(_network.IsConnected()).First().Subscribe(_pendingWait, [this] { Load(); });
        return;
    }
    _adUnitOfLoadingAd = _config.RewardedAdUnitId();
    _mediation.LoadRewardedAd(*_adUnitOfLoadingAd);
}

// Clears before it takes the token, so that the new delay replaces the old one and isn't cancelled
// along with it.
Task<> MediationRewardedVideo::LoadAfter(double seconds) {
    _pendingWait.Clear();
    co_await DelayUnscaled(seconds, _pendingWait.Token());
    Load();
}

void MediationRewardedVideo::OnLoaded() {
    UpdateReadyState();
    _retryAttempt = 0;
}

void MediationRewardedVideo::OnLoadFailed(const std::string& error) {
    _logger.Error("Rewarded Ad failed to load", "ErrorInfo: " + error);
    // Raised before it is used, so the first failure waits for the interval to the power of 1, not
    // 0.
    _retryAttempt = std::min(_retryAttempt + 1, KMaxRetryExponent);
    LoadAfter(std::pow(_config.RetryInterval(), _retryAttempt)).Forget();
}

void MediationRewardedVideo::OnDisplayFailed(const std::string& error) {
    _logger.Error("Rewarded Ad failed to display", "ErrorInfo: " + error);
    ResolvePlay(AdResult::Failed);
    Load();
}

void MediationRewardedVideo::OnHidden() {
    // Comes before the play ends, so listeners learn of the closing before a play without a reward
    // reports its failure.
    _videoClosed.Publish();
    // A reward would have ended the play by now.
    ResolvePlay(AdResult::Failed);
    Load();
}

// Takes the source out before completing it. A second call then finds nothing to do, and a new
// play started by the waiting caller isn't wiped.
void MediationRewardedVideo::ResolvePlay(AdResult result) {
    if (const auto waiting = std::exchange(_taskCompletionSource, std::nullopt)) waiting->TrySetResult(result);
}

} // namespace Driftwood
