/*
 * Schedules the reminders when the application is paused or quits, so that their waits count from
 * the moment the player left. Each goes from ScheduleIn through the factory to the service.
 */
#include "services/notifications/PushNotificationScheduler.h"

#include "platform/Engine.h"
#include "platform/core/Clock.h"

namespace Driftwood {

PushNotificationScheduler::PushNotificationScheduler(IPushNotificationService& service,
                                                     IPushNotificationFactory& factory, const IEnergyModel& energyModel,
                                                     const ITimeProvider& timeProvider, IDispatcher& dispatcher,
                                                     IDisposer& disposer)
    : _service(service),
      _factory(factory),
      _energyModel(energyModel),
      _timeProvider(timeProvider),
      _dispatcher(dispatcher),
      _disposer(disposer) {}

void PushNotificationScheduler::Initialize() {
    // A pause followed by a quit runs this twice; the service replaces a type's earlier reminder,
    // so none is doubled.
    const Stream<> leaving = _dispatcher.OnApplicationPauseEnter().Merge(_dispatcher.OnApplicationQuit());
    leaving.Subscribe(_disposer, [this] { ScheduleReminders(); });
}

void PushNotificationScheduler::ScheduleReminders() {
    ScheduleIn(LocalDays(1), PushNotificationType::Inactive1d);
    ScheduleIn(LocalDays(3), PushNotificationType::Inactive3d);
    ScheduleIn(LocalDays(7), PushNotificationType::Inactive7d);
    // With full energy there is no refill to wait for.
    if (!_energyModel.GetEnergyFull())
        ScheduleIn(TimeSpan::FromSeconds(_energyModel.GetSecondsLeftToFullRefill()),
                   PushNotificationType::LivesRefilled);
}

TimeSpan PushNotificationScheduler::LocalDays(int days) const {
    const IClock& clock = Engine::Current().Clock();
    const DateTime now = _timeProvider.UtcNow();
    const DateTime later = now + TimeSpan::FromDays(days);
    // If the local offset goes from +1 to +2 hours within one day, this gives 24 + 1 - 2 = 23
    // hours, and the local time of day is the same.
    return later + clock.LocalOffset(now) - clock.LocalOffset(later) - now;
}

void PushNotificationScheduler::ScheduleIn(TimeSpan wait, PushNotificationType type) {
    _service.Schedule(_factory.Create(type, _timeProvider.UtcNow() + wait));
}

} // namespace Driftwood
