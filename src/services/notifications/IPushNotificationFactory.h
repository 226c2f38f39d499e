#pragma once

#include "services/notifications/PushNotification.h"

namespace Driftwood {

class IPushNotificationFactory {
public:
    virtual ~IPushNotificationFactory() = default;

    /// With one of the type's texts, picked at random. Throws if the type has none.
    virtual PushNotification Create(PushNotificationType type, DateTime fireTime) = 0;
};

} // namespace Driftwood
