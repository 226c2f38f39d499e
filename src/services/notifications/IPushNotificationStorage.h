#pragma once

#include "platform/core/OrderedMap.h"
#include "services/notifications/PushNotification.h"

namespace Driftwood {

struct ScheduledPushNotificationData {
    std::string NotificationId;
    PushNotificationType NotificationType;
    DateTime FireTime;
};

/// Remembers the device's id of each scheduled notification, so that a later run can cancel it.
/// Every change is written to disk at once.
class IPushNotificationStorage {
public:
    virtual ~IPushNotificationStorage() = default;

    virtual void RegisterNotification(const PushNotification& pushNotification, const std::string& notificationId) = 0;
    virtual void ClearNotification(PushNotificationType notificationType) = 0;
    /// Empty if none is remembered.
    virtual std::string GetCachedNotificationId(PushNotificationType notificationType) const = 0;
    virtual std::optional<DateTime> GetCachedNotificationFireTime(PushNotificationType notificationType) const = 0;
    virtual const OrderedMap<PushNotificationType, ScheduledPushNotificationData>& ScheduledNotifications() const = 0;
};

} // namespace Driftwood
