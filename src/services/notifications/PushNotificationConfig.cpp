/*
 * Reads the notification settings and checks them while loading, so that a faulty file fails at
 * construction and not when a reminder is due. Types are checked against the known numbers, each
 * entry needs a text, and each reminder type needs an entry. GetNotificationContent relies on
 * these checks when it picks a text.
 */
#include "services/notifications/PushNotificationConfig.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/Engine.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

bool IsMember(PushNotificationType type) {
    using enum PushNotificationType;
    // A new enum member must be added here too, or ReadType rejects it.
    return type == Test || type == Inactive1d || type == Inactive3d || type == Inactive7d || type == LivesRefilled;
}

PushNotificationType ReadType(const ConfigReader& reader) {
    // The enum's underlying type is int, so the cast is defined for any number; the check comes
    // after it.
    const auto type = static_cast<PushNotificationType>(reader.As<int>());
    if (!IsMember(type)) reader.Fail("expected 0, 100, 105, 110 or 200");
    return type;
}

} // namespace

PushNotificationTextVariant PushNotificationTextVariant::Read(const ConfigReader& reader) {
    return {reader.Get<std::string>("_title", ""), reader.Get<std::string>("_text", "")};
}

NotificationContent NotificationContent::Read(const ConfigReader& reader) {
    NotificationContent content;
    // An entry without a type stays Inactive1d.
    if (reader.Has("_type")) content.Type = ReadType(reader["_type"]);
    content.TextVariants = reader.Get<std::vector<PushNotificationTextVariant>>("_textVariants");
    // GetNotificationContent calls front() on the shuffled list, which needs at least one element.
    if (content.TextVariants.empty()) reader["_textVariants"].Fail("expected at least one variant");
    return content;
}

PushNotificationConfig::PushNotificationConfig(const ConfigReader& reader)
    : _channelId(reader.Get<std::string>("_channelId")),
      _channelName(reader.Get<std::string>("_channelName")),
      _channelDescription(reader.Get<std::string>("_channelDescription")),
      _smallIcon(reader.Get<std::string>("_smallIcon")),
      _largeIcon(reader.Get<std::string>("_largeIcon")),
      _categoryIdentifier(reader.Get<std::string>("_categoryIdentifier")),
      _threadIdentifier(reader.Get<std::string>("_threadIdentifier")),
      _pushNotifications(reader.Get<std::vector<NotificationContent>>("_pushNotifications")) {
    using enum PushNotificationType;
    // Test is left out, so a file may omit it; asking for its texts then throws below.
    for (const PushNotificationType type : {Inactive1d, Inactive3d, Inactive7d, LivesRefilled})
        if (!Find(type))
            reader["_pushNotifications"].Fail(fmt::format("expected texts for type {}", static_cast<int>(type)));
}

PushNotificationTextVariant PushNotificationConfig::GetNotificationContent(PushNotificationType type) const {
    const NotificationContent* content = Find(type);
    if (!content) throw std::logic_error(fmt::format("Notification type {} has no texts", static_cast<int>(type)));
    // Going to the background must not change the deals that follow.
    return EnumerableExtensions::Shuffle(content->TextVariants, Engine::Current().EffectsRandom()).front();
}

const NotificationContent* PushNotificationConfig::Find(PushNotificationType type) const {
    // The first match wins, so a second entry of the same type is ignored.
    const auto found = std::ranges::find(_pushNotifications, type, &NotificationContent::Type);
    return found == _pushNotifications.end() ? nullptr : &*found;
}

} // namespace Driftwood
