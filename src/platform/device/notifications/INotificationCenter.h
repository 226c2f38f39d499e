#pragma once

#include "platform/core/DateTime.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

/// Of default importance and private on the lock screen, without badge, lights or vibration.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

/// A text or an icon that is empty is left out.
struct DeviceNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    DateTime FireTime;
    std::string IntentData;
};

struct SentNotification {
    int Id = 0;
    std::string Channel;
    DeviceNotification Notification;
};

/// The device's own notifications, which fire whether or not the game is running.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id. Throws if it can't be scheduled.
    virtual int Send(const DeviceNotification& notification, const std::string& channelId) = 0;
    /// An id that is unknown, or has fired, is no error.
    virtual void CancelScheduled(int id) = 0;
    /// Empties the tray. What is scheduled stays.
    virtual void CancelAllDisplayed() = 0;
    virtual const Stream<SentNotification>& OnReceived() const = 0;
    /// The one that the player opened the game with.
    virtual std::optional<SentNotification> LastIntent() const = 0;
};

} // namespace Driftwood
