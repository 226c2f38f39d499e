/*
 * Holds the state of a single rewarded video: whether it is ready, which ad unit it belongs to,
 * how many loads have failed, and the play that awaits a result. Loading, showing and waiting all
 * work on these same fields, so at most one play can be pending at a time.
 */
#pragma once

#include "economy/ads/IMediationRewardedVideo.h"
#include "platform/di/Implements.h"

#include <optional>

namespace Driftwood {

class IAdMediation;
class IDispatcher;
class ILogger;
class IMediationConfig;
class IMediationService;
class INetworkConnectionProvider;

class MediationRewardedVideo final : public Implements<IMediationRewardedVideo, IInitializable>, public TaskOwner {
public:
    MediationRewardedVideo(IAdMediation& mediation, const IMediationService& mediationService,
                           const IMediationConfig& config, IDisposer& disposer, ITransientDisposer& pendingWait,
                           const INetworkConnectionProvider& network, const IDispatcher& dispatcher, ILogger& logger);

    void Initialize() override;

    Task<AdResult> PlayAd(AdPlacement adPlacement) override;
    const ReadOnlyProperty<bool>& AdAvailable() const override { return _isReady; }
    const Stream<>& AdOpened() const override { return _videoOpened; }
    const Stream<>& AdClosed() const override { return _videoClosed; }
    const Stream<AdRevenueDto>& OnRewardedAdRevenuePaid() const override { return _onRewardedAdRevenuePaid; }

private:
    bool IsReady() const;
    void UpdateReadyState() { _isReady.SetValue(IsReady()); }
    void Load();
    Task<> LoadAfter(double seconds);
    void OnLoaded();
    void OnLoadFailed(const std::string& error);
    void OnDisplayFailed(const std::string& error);
    void OnHidden();
    void ResolvePlay(AdResult result);

    IAdMediation& _mediation;
    const IMediationService& _mediationService;
    const IMediationConfig& _config;
    IDisposer& _disposer;
    /// The wait for the connection or for a retry. There is one at most.
    ITransientDisposer& _pendingWait;
    const INetworkConnectionProvider& _network;
    const IDispatcher& _dispatcher;
    ILogger& _logger;
    // The last known answer of IsReady. PlayAd sets it to false itself, before the show, so that
    // nobody is offered the video in use.
    ReactiveProperty<bool> _isReady;
    Subject<> _videoOpened;
    Subject<> _videoClosed;
    Subject<AdRevenueDto> _onRewardedAdRevenuePaid;
    // Empty until the first load gets past the connection check, so IsReady tests it first. It
    // stays set after loading, as PlayAd shows this same unit.
    std::optional<std::string> _adUnitOfLoadingAd;
    // Failed loads since the last success, counted no higher than KMaxRetryExponent.
    int _retryAttempt = 0;
    // Has a value only while a play awaits its result.
    std::optional<TaskCompletionSource<AdResult>> _taskCompletionSource;
};

} // namespace Driftwood
