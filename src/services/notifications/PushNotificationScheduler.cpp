#include "services/notifications/PushNotificationScheduler.h"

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
    const Stream<> leaving = _dispatcher.OnApplicationPauseEnter().Merge(_dispatcher.OnApplicationQuit());
    leaving.Subscribe(_disposer, [this] { ScheduleReminders(); });
}

void PushNotificationScheduler::ScheduleReminders() {
    ScheduleIn(TimeSpan::FromDays(1), PushNotificationType::Inactive1d);
    ScheduleIn(TimeSpan::FromDays(3), PushNotificationType::Inactive3d);
    ScheduleIn(TimeSpan::FromDays(7), PushNotificationType::Inactive7d);
    if (!_energyModel.GetEnergyFull())
        ScheduleIn(TimeSpan::FromSeconds(_energyModel.GetSecondsLeftToFullRefill()),
                   PushNotificationType::LivesRefilled);
}

void PushNotificationScheduler::ScheduleIn(TimeSpan wait, PushNotificationType type) {
    _service.Schedule(_factory.Create(type, _timeProvider.UtcNow() + wait));
}

} // namespace Driftwood
