#pragma once

#include "platform/reactive/Property.h"
#include "services/notifications/PushNotification.h"

namespace Driftwood {

/// One platform's way of showing notifications.
class IPushNotificationConnection {
public:
    virtual ~IPushNotificationConnection() = default;

    /// Returns the platform's id for it.
    virtual std::string Schedule(const PushNotification& data) = 0;
    /// An id that can't be the platform's is ignored.
    virtual void Cancel(const std::string& notificationId) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual const Stream<PushNotificationIntent>& NotificationReceived() const = 0;
    virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
    /// The notification that opened the application, or an empty intent.
    virtual PushNotificationIntent GetLastNotificationIntent() const = 0;
};

class IPushNotificationConnectionFactory {
public:
    virtual ~IPushNotificationConnectionFactory() = default;

    virtual std::unique_ptr<IPushNotificationConnection> Create() = 0;
};

} // namespace Driftwood
