#pragma once

#include "platform/reactive/Property.h"
#include "services/notifications/PushNotification.h"

namespace Driftwood {

/// Keeps at most one notification of each type scheduled on the device, also across restarts.
class IPushNotificationService {
public:
    virtual ~IPushNotificationService() = default;

    /// Those that are delivered while the application runs.
    virtual const Stream<PushNotificationIntent>& NotificationReceived() const = 0;
    virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
    /// Replaces the one of its type. A fire time in the past changes nothing. A failure is logged and never thrown.
    virtual void Schedule(const PushNotification& data) = 0;
    virtual void Cancel(PushNotificationType pushNotificationType) = 0;
};

} // namespace Driftwood
