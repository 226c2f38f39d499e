/*
 * Ties the application's pause events and the savegame's save event to a persisted session number
 * and a persisted time stamp. The stamp outlives the process, so a restart and a resume are judged
 * by the same rule. Initialize has to run once to make the subscriptions.
 */
#pragma once

#include "foundation/savegame/ISavegameService.h"
#include "foundation/time/IDispatcher.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/device/analytics/IAnalyticsSdk.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/IAnalyticsPersistence.h"
#include "services/analytics/IAnalyticsService.h"

namespace Driftwood {

/// Counts play sessions. A start or a return begins a new one if it follows a long absence and lasts a little while.
class SessionTrackingModel final : public Implements<IInitializable>, public TaskOwner {
public:
    SessionTrackingModel(IAnalyticsService& analyticsService, IAnalyticsSdk& sdk, IAnalyticsPersistence& persistence,
                         const IAnalyticsConfig& config, const ITimeProvider& timeProvider,
                         ISavegameService& savegameService, IDispatcher& dispatcher, IDisposer& disposer,
                         ITransientDisposer& timerDisposer);

    void Initialize() override;

private:
    void OnPauseChanged(bool paused);
    Task<> Return();
    void RefreshTimeout();

    IAnalyticsService& _analyticsService;
    IAnalyticsSdk& _sdk;
    IAnalyticsPersistence& _persistence;
    const IAnalyticsConfig& _config;
    const ITimeProvider& _timeProvider;
    ISavegameService& _savegameService;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
    // Holds the wait of a pending return and is cleared at each pause change, unlike _disposer,
    // which holds the subscriptions.
    ITransientDisposer& _timerDisposer;
    // True from the end of the wait in Return until the next pause; the stamp moves only while it
    // is set.
    bool _isInSession = false;
};

} // namespace Driftwood
