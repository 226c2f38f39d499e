/*
 * Start-up is handled as a return from pause: both reach Return through OnPauseChanged, which
 * waits, compares the time since the stored stamp with the timeout and then marks the session
 * active. Pauses and saves move that stamp forward through RefreshTimeout.
 */
#include "services/analytics/SessionTrackingModel.h"

#include "platform/tasks/Waits.h"

#include <limits>

namespace Driftwood {

SessionTrackingModel::SessionTrackingModel(IAnalyticsService& analyticsService, IAnalyticsSdk& sdk,
                                           IAnalyticsPersistence& persistence, const IAnalyticsConfig& config,
                                           const ITimeProvider& timeProvider, ISavegameService& savegameService,
                                           IDispatcher& dispatcher, IDisposer& disposer,
                                           ITransientDisposer& timerDisposer)
    : _analyticsService(analyticsService),
      _sdk(sdk),
      _persistence(persistence),
      _config(config),
      _timeProvider(timeProvider),
      _savegameService(savegameService),
      _dispatcher(dispatcher),
      _disposer(disposer),
      _timerDisposer(timerDisposer) {}

void SessionTrackingModel::Initialize() {
    _sdk.SetSessionTimeoutDuration(TimeSpan::FromMinutes(_config.SessionTimeoutInMinutes()));
    OnPauseChanged(false);
    _dispatcher.OnApplicationPause().Subscribe(_disposer, [this](bool paused) { OnPauseChanged(paused); });
    // If the process is killed, the last save marks the end of the session.
    _savegameService.OnBeforeSave().Subscribe(_disposer, [this] { RefreshTimeout(); });
}

void SessionTrackingModel::OnPauseChanged(bool paused) {
    // Return waits on this disposer's token, so a pause during the wait drops that return.
    _timerDisposer.Clear();
    if (paused) {
        // Must come before the flag is cleared, because RefreshTimeout writes nothing without it.
        RefreshTimeout();
        _isInSession = false;
    } else {
        Return().Forget();
    }
}

Task<> SessionTrackingModel::Return() {
    const int sessions = _persistence.SessionNumber();
    if (sessions != 0) co_await DelayUnscaled(_config.SessionMinTimeInSeconds(), _timerDisposer.Token());

    // A clock that has been set back counts as no time away.
    const DateTime now = _timeProvider.UtcNow();
    const TimeSpan away = now - std::min(_persistence.SessionTimeoutStartedUtc(), now);
    // With a timeout of 30, a stamp of 10:00 starts a new session at 10:30 but not at 10:29.
    if (away.TotalMinutes() >= _config.SessionTimeoutInMinutes()) {
        // At the largest int the number stays put, since adding one would overflow.
        if (sessions < std::numeric_limits<int>::max()) _persistence.SetSessionNumber(sessions + 1);
        _analyticsService.TrackSessionStart();
    }
    _isInSession = true;
    RefreshTimeout();
}

void SessionTrackingModel::RefreshTimeout() {
    // A visit that ends during the wait keeps the old stamp, so the absence goes on counting from
    // there.
    if (_isInSession) _persistence.SetSessionTimeoutStartedUtc(_timeProvider.UtcNow());
}

} // namespace Driftwood
