/*
 * Offers one debug method that schedules a test notification. The service is captured by reference
 * and must outlive the container.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "platform/Engine.h"
#include "platform/core/Clock.h"
#include "services/notifications/IPushNotificationService.h"

namespace Driftwood {

class PushNotificationCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Push Notifications";

    explicit PushNotificationCheatContainer(IPushNotificationService& notifications) : CheatContainer(KCategoryName) {
        AddMethod("ScheduleTestNotificationIn5Seconds", [&notifications] {
            // Computed at the click, not when the container is built, and in UTC. A click at
            // 12:00:00 UTC gives a fire time of 12:00:05.
            const DateTime fireTime = Engine::Current().Clock().UtcNow() + TimeSpan::FromSeconds(5);
            notifications.Schedule({PushNotificationType::Test, "Test Title", "Test Content", fireTime, {}});
        });
    }
};

} // namespace Driftwood
