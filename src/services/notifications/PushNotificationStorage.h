/*
 * Remembers the id and fire time of the notification scheduled for each type, across restarts of
 * the game.
 */
#pragma once

#include "foundation/logging/ILogger.h"
#include "platform/di/Implements.h"
#include "services/notifications/IPushNotificationStorage.h"

namespace Driftwood {

class PushNotificationStorage final : public Implements<IPushNotificationStorage> {
public:
    /// Spelled as on the players' devices.
    static constexpr const char* KNotificationCachePrefKey = "PushNotifications.ScheduledNotifcations";

    /// A stored list that doesn't parse is logged and counts as empty.
    explicit PushNotificationStorage(ILogger& logger);

    void RegisterNotification(const PushNotification& pushNotification, const std::string& notificationId) override;
    void ClearNotification(PushNotificationType notificationType) override;
    std::string GetCachedNotificationId(PushNotificationType notificationType) const override;
    // Without a record the result is nullopt, which keeps "not scheduled" apart from any real
    // date.
    std::optional<DateTime> GetCachedNotificationFireTime(PushNotificationType notificationType) const override;
    // This is the live table, not a copy. Registering or clearing a notification while looping
    // over it changes the map under the loop.
    const OrderedMap<PushNotificationType, ScheduledPushNotificationData>& ScheduledNotifications() const override {
        return _scheduled;
    }

private:
    // May throw after adding some records; the constructor catches that and clears them.
    void Read(const std::string& text);
    void Write() const;

    // After a change, Write() has to follow, or the stored list falls behind.
    OrderedMap<PushNotificationType, ScheduledPushNotificationData> _scheduled;
};

} // namespace Driftwood
