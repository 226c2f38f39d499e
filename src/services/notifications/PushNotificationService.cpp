/*
 * Keeps the device's scheduled notifications and the stored ids in step. Schedule cancels the
 * type's previous notification through its stored id, then stores the new id. The tray is cleared
 * at the start and around pauses.
 */
#include "services/notifications/PushNotificationService.h"

namespace Driftwood {

PushNotificationService::PushNotificationService(IPushNotificationConnectionFactory& connectionFactory,
                                                 IPushNotificationStorage& storage, const ITimeProvider& timeProvider,
                                                 IDispatcher& dispatcher, IDisposer& disposer, ILogger& logger)
    : _connection(connectionFactory.Create()),
      _storage(storage),
      _timeProvider(timeProvider),
      _dispatcher(dispatcher),
      _disposer(disposer),
      _logger(logger) {}

void PushNotificationService::Initialize() {
    _dispatcher.OnApplicationPause().Subscribe(_disposer, [this] { ClearTray(); });
    _dispatcher.OnApplicationPauseExit().Subscribe(_disposer, [this] { OnReturn(); });
    // Starting up counts as a return, as no pause exit has been reported yet.
    OnReturn();
}

void PushNotificationService::Schedule(const PushNotification& data) {
    if (!Initialized().Value() || data.FireTime < _timeProvider.UtcNow()) return;
    try {
        // Has to come first: registering the new id would replace the old one, which is needed to
        // cancel.
        Cancel(data.Type);
        // The device is asked before the storage is written, so if scheduling throws, no id is
        // registered.
        _storage.RegisterNotification(data, _connection->Schedule(data));
    } catch (const std::exception& error) {
        _logger.Exception(error);
    }
}

void PushNotificationService::Cancel(PushNotificationType pushNotificationType) {
    const std::string id = _storage.GetCachedNotificationId(pushNotificationType);
    if (id.empty()) return;
    _connection->Cancel(id);
    // Comes after the device's cancel, so that an exception there keeps the id for another try.
    _storage.ClearNotification(pushNotificationType);
}

void PushNotificationService::ClearTray() {
    if (Initialized().Value()) _connection->CancelAllDisplayed();
}

void PushNotificationService::OnReturn() {
    ClearTray();
    // The game opens the same way whichever notification was tapped.
    if (Initialized().Value()) _connection->GetLastNotificationIntent();
}

} // namespace Driftwood
