/*
 * Translates between the game's notifications and the device's notification centre. Outgoing ones
 * get their icons and channel from the configuration, and the centre's integer id goes back as
 * text. Incoming ones, delivered or tapped, become intents through the same ToIntent.
 */
#include "services/notifications/AndroidPushNotificationConnection.h"

#include "platform/text/Localization.h"

#include <charconv>

namespace Driftwood {
namespace {

PushNotificationIntent ToIntent(const SentNotification& sent) {
    return PushNotificationIntent::Create(std::to_string(sent.Id), sent.Channel, sent.Notification.Title,
                                          sent.Notification.Text, sent.Notification.IntentData);
}

} // namespace

AndroidPushNotificationConnection::AndroidPushNotificationConnection(INotificationCenter& center,
                                                                     const IPushNotificationConfig& config)
    : _center(center), _config(config), _notificationReceived(center.OnReceived().Select(&ToIntent)) {
    // Done at construction, so the channel exists before Schedule can send to it. Name and
    // description are terms and are localized here; the id is used as it is.
    center.RegisterChannel({config.ChannelId(), Localize(config.ChannelName()), Localize(config.ChannelDescription())});
}

std::string AndroidPushNotificationConnection::Schedule(const PushNotification& data) {
    const DeviceNotification notification{.Title = data.Title,
                                          .Text = data.Text,
                                          .SmallIcon = _config.SmallIcon(),
                                          .LargeIcon = _config.LargeIcon(),
                                          .FireTime = data.FireTime,
                                          .IntentData = data.IntentData};
    return std::to_string(_center.Send(notification, _config.ChannelId()));
}

void AndroidPushNotificationConnection::Cancel(const std::string& notificationId) {
    int id = 0;
    const char* end = notificationId.data() + notificationId.size();
    // Both the end and the error code must match, so the whole text has to be one int: "42" is
    // cancelled, while "", "42a" and a number too large for int are ignored.
    if (std::from_chars(notificationId.data(), end, id) == std::from_chars_result{end, {}}) _center.CancelScheduled(id);
}

PushNotificationIntent AndroidPushNotificationConnection::GetLastNotificationIntent() const {
    const std::optional<SentNotification> last = _center.LastIntent();
    return last ? ToIntent(*last) : PushNotificationIntent::Empty();
}

} // namespace Driftwood
