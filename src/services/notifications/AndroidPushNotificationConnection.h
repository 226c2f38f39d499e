/*
 * Implements the notification connection on top of a notification centre, along with the factory
 * that creates it. The connection keeps references to the centre and the configuration, so both
 * must outlive it.
 */
#pragma once

#include "platform/device/notifications/INotificationCenter.h"
#include "services/notifications/IPushNotificationConnection.h"
#include "services/notifications/PushNotificationConfig.h"

namespace Driftwood {

class AndroidPushNotificationConnection final : public IPushNotificationConnection {
public:
    /// Registers the game's one channel.
    AndroidPushNotificationConnection(INotificationCenter& center, const IPushNotificationConfig& config);

    std::string Schedule(const PushNotification& data) override;
    // Expects the text that Schedule returned.
    void Cancel(const std::string& notificationId) override;
    void CancelAllDisplayed() override { _center.CancelAllDisplayed(); }
    const Stream<PushNotificationIntent>& NotificationReceived() const override { return _notificationReceived; }
    const ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
    PushNotificationIntent GetLastNotificationIntent() const override;

private:
    INotificationCenter& _center;
    const IPushNotificationConfig& _config;
    // Derived from the centre's own stream in the constructor and kept as a member, because
    // NotificationReceived returns a reference to it.
    Stream<PushNotificationIntent> _notificationReceived;
    // True from the start, since the constructor does all the setting up there is.
    ReadOnlyProperty<bool> _initialized{true};
};

/// Every platform gets the same connection.
class PushNotificationConnectionFactory final : public Implements<IPushNotificationConnectionFactory> {
public:
    PushNotificationConnectionFactory(INotificationCenter& center, const IPushNotificationConfig& config)
        : _center(center), _config(config) {}

    std::unique_ptr<IPushNotificationConnection> Create() override {
        // Each call makes a new connection, which registers the channel again; the caller owns it.
        return std::make_unique<AndroidPushNotificationConnection>(_center, _config);
    }

private:
    INotificationCenter& _center;
    const IPushNotificationConfig& _config;
};

} // namespace Driftwood
