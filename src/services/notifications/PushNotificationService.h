/*
 * Puts one owned connection behind the game's notification interface. The stream of received
 * notifications and the initialized flag are the connection's own, handed on by reference, so they
 * live no longer than this service. The storage, clock, dispatcher, disposer and logger are
 * borrowed and must outlive it.
 */
#pragma once

#include "foundation/logging/ILogger.h"
#include "foundation/time/IDispatcher.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/di/Implements.h"
#include "services/notifications/IPushNotificationConnection.h"
#include "services/notifications/IPushNotificationService.h"
#include "services/notifications/IPushNotificationStorage.h"

namespace Driftwood {

/// Also empties the tray whenever the player comes or goes.
class PushNotificationService final : public Implements<IPushNotificationService, IInitializable> {
public:
    PushNotificationService(IPushNotificationConnectionFactory& connectionFactory, IPushNotificationStorage& storage,
                            const ITimeProvider& timeProvider, IDispatcher& dispatcher, IDisposer& disposer,
                            ILogger& logger);

    void Initialize() override;

    const Stream<PushNotificationIntent>& NotificationReceived() const override {
        return _connection->NotificationReceived();
    }
    const ReadOnlyProperty<bool>& Initialized() const override { return _connection->Initialized(); }
    void Schedule(const PushNotification& data) override;
    void Cancel(PushNotificationType pushNotificationType) override;

private:
    void ClearTray();
    void OnReturn();

    // Made from the factory in the constructor, since no member keeps the factory. Both inline
    // getters dereference it unchecked, so it has to be set before either is called.
    std::unique_ptr<IPushNotificationConnection> _connection;
    IPushNotificationStorage& _storage;
    const ITimeProvider& _timeProvider;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
    ILogger& _logger;
};

} // namespace Driftwood
