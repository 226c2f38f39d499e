/*
 * Describes the notification settings: the channel, the icons and the texts for each type. Texts
 * and channel names are kept as terms and handed out untranslated; the notification factory and
 * the connection localize them when they use them. The values are set at construction and offered
 * read-only.
 */
#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/di/Implements.h"
#include "services/notifications/PushNotification.h"

namespace Driftwood {

/// Both are terms.
struct PushNotificationTextVariant {
    // A missing title or text becomes an empty string and is no error.
    static PushNotificationTextVariant Read(const ConfigReader& reader);

    std::string Title;
    std::string Text;
};

struct NotificationContent {
    static NotificationContent Read(const ConfigReader& reader);

    // Kept if the file gives no type.
    PushNotificationType Type = PushNotificationType::Inactive1d;
    /// Never empty.
    std::vector<PushNotificationTextVariant> TextVariants;
};

class IPushNotificationConfig {
public:
    // The getters return references into the configuration, so it must outlive those who hold
    // them.
    virtual ~IPushNotificationConfig() = default;

    virtual const std::string& ChannelId() const = 0;
    /// These two are terms.
    virtual const std::string& ChannelName() const = 0;
    virtual const std::string& ChannelDescription() const = 0;
    virtual const std::string& CategoryIdentifier() const = 0;
    virtual const std::string& ThreadIdentifier() const = 0;
    virtual const std::string& SmallIcon() const = 0;
    virtual const std::string& LargeIcon() const = 0;
    /// One of the type's variants, picked anew each time. Throws if it has none; every reminder has.
    virtual PushNotificationTextVariant GetNotificationContent(PushNotificationType type) const = 0;
};

class PushNotificationConfig final : public Implements<IPushNotificationConfig> {
public:
    // Fails if one of the four reminder types has no entry.
    explicit PushNotificationConfig(const ConfigReader& reader);

    const std::string& ChannelId() const override { return _channelId; }
    const std::string& ChannelName() const override { return _channelName; }
    const std::string& ChannelDescription() const override { return _channelDescription; }
    const std::string& CategoryIdentifier() const override { return _categoryIdentifier; }
    const std::string& ThreadIdentifier() const override { return _threadIdentifier; }
    const std::string& SmallIcon() const override { return _smallIcon; }
    const std::string& LargeIcon() const override { return _largeIcon; }
    PushNotificationTextVariant GetNotificationContent(PushNotificationType type) const override;

private:
    // Null if the type has no entry. Otherwise it points into _pushNotifications, which must not
    // be changed while the pointer is in use.
    const NotificationContent* Find(PushNotificationType type) const;

    std::string _channelId;
    std::string _channelName;
    std::string _channelDescription;
    std::string _smallIcon;
    std::string _largeIcon;
    std::string _categoryIdentifier;
    std::string _threadIdentifier;
    // In the file's order, which decides between entries of the same type.
    std::vector<NotificationContent> _pushNotifications;
};

} // namespace Driftwood
