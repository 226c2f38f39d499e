/*
 * Builds a notification from a type and a fire time: the configuration picks one of the type's
 * texts, and its terms are localized here.
 */
#pragma once

#include "platform/text/Localization.h"
#include "services/notifications/IPushNotificationFactory.h"
#include "services/notifications/PushNotificationConfig.h"

namespace Driftwood {

class PushNotificationFactory final : public Implements<IPushNotificationFactory> {
public:
    explicit PushNotificationFactory(const IPushNotificationConfig& config) : _config(config) {}

    PushNotification Create(PushNotificationType type, DateTime fireTime) override {
        const PushNotificationTextVariant content = _config.GetNotificationContent(type);
        // The text is fixed in the language of this moment, even if the notification is shown days
        // later. IntentData stays empty.
        return {.Type = type, .Title = Localize(content.Title), .Text = Localize(content.Text), .FireTime = fireTime};
    }

private:
    const IPushNotificationConfig& _config;
};

} // namespace Driftwood
