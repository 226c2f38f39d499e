/*
 * Holds the plain data that passes between the notification classes: what is to be shown and when,
 * and what came back from the device.
 */
#pragma once

#include "platform/core/DateTime.h"

namespace Driftwood {

/// The numbers are stored.
enum class PushNotificationType { Test = 0, Inactive1d = 100, Inactive3d = 105, Inactive7d = 110, LivesRefilled = 200 };

struct PushNotification {
    PushNotificationType Type;
    std::string Title;
    std::string Text;
    // In UTC: it is compared with the provider's UTC time before scheduling.
    DateTime FireTime;
    std::string IntentData;
};

/// A notification that was delivered, or that opened the application.
struct PushNotificationIntent {
    static PushNotificationIntent Create(std::string id, std::string channel, std::string title, std::string text,
                                         std::string intentData) {
        // The leading false is IsEmpty; the order must follow the fields below.
        return {false, std::move(id), std::move(channel), std::move(title), std::move(text), std::move(intentData)};
    }
    static PushNotificationIntent Empty() { return {}; }

    // True by default, so that a value-initialized intent is the empty one.
    bool IsEmpty = true;
    std::string Id;
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string IntentData;
};

} // namespace Driftwood
