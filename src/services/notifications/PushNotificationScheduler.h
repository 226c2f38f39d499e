#pragma once

#include "economy/energy/IEnergyModel.h"
#include "foundation/time/IDispatcher.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/di/Implements.h"
#include "services/notifications/IPushNotificationFactory.h"
#include "services/notifications/IPushNotificationService.h"

namespace Driftwood {

/// Sets the reminders afresh each time the player leaves.
class PushNotificationScheduler final : public Implements<IInitializable> {
public:
    PushNotificationScheduler(IPushNotificationService& service, IPushNotificationFactory& factory,
                              const IEnergyModel& energyModel, const ITimeProvider& timeProvider,
                              IDispatcher& dispatcher, IDisposer& disposer);

    void Initialize() override;

private:
    void ScheduleReminders();
    /// Until the local clock shows the same time again, which a change to or from summer time shifts.
    TimeSpan LocalDays(int days) const;
    void ScheduleIn(TimeSpan wait, PushNotificationType type);

    IPushNotificationService& _service;
    IPushNotificationFactory& _factory;
    const IEnergyModel& _energyModel;
    const ITimeProvider& _timeProvider;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
};

} // namespace Driftwood
