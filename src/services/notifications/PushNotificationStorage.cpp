/*
 * Keeps a table of scheduled notifications, at most one per type, and mirrors it as a JSON array
 * under one settings key. The constructor loads the table once, and from then on queries are
 * answered from memory. A change rewrites and saves the whole array, so Read() and Write() have to
 * agree on field names and formats.
 */
#include "services/notifications/PushNotificationStorage.h"

#include "platform/assets/ConfigReader.h"
#include "platform/core/Clock.h"
#include "platform/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

namespace Driftwood {

PushNotificationStorage::PushNotificationStorage(ILogger& logger) {
    try {
        Read(Engine::Current().Settings().GetString(KNotificationCachePrefKey));
    } catch (const std::exception& error) {
        // Read() fills the table record by record, so a bad third record would leave the first two
        // behind. Clearing makes the load all or nothing.
        _scheduled.Clear();
        logger.Error("Error reading the scheduled notifications", error.what());
    }
}

void PushNotificationStorage::RegisterNotification(const PushNotification& pushNotification,
                                                   const std::string& notificationId) {
    // Removing first moves a rescheduled type to the end of the map, where plain assignment would
    // leave it in its old place.
    _scheduled.Remove(pushNotification.Type);
    _scheduled[pushNotification.Type] = {notificationId, pushNotification.Type, pushNotification.FireTime};
    Write();
}

void PushNotificationStorage::ClearNotification(PushNotificationType notificationType) {
    // Clearing a type that has no record costs no save.
    if (_scheduled.Remove(notificationType)) Write();
}

std::string PushNotificationStorage::GetCachedNotificationId(PushNotificationType notificationType) const {
    // A type without a record yields an empty id, taken from a default record.
    return _scheduled.ValueOr(notificationType, {}).NotificationId;
}

std::optional<DateTime>
PushNotificationStorage::GetCachedNotificationFireTime(PushNotificationType notificationType) const {
    const ScheduledPushNotificationData* record = _scheduled.Find(notificationType);
    return record ? std::optional{record->FireTime} : std::nullopt;
}

void PushNotificationStorage::Read(const std::string& text) {
    // Empty text is not valid JSON, so without this a player with nothing stored would cause a
    // logged error.
    if (text.empty()) return;
    for (const ConfigReader& record : ConfigReader::Parse(KNotificationCachePrefKey, text).Items()) {
        const PushNotificationType type{record.Get<int>("NotificationType")};
        const std::optional<DateTime> fireTime = DateTime::Parse(record.Get<std::string>("FireTime"));
        // Fail() must not return, because the next line dereferences the date.
        if (!fireTime) record["FireTime"].Fail("expected a date and time");
        _scheduled[type] = {record.Get<std::string>("NotificationId"), type, *fireTime};
    }
}

void PushNotificationStorage::Write() const {
    const Engine& engine = Engine::Current();
    Json records = Json::array();
    // The type is written as its number, which Read() expects. The offset is the one in force at
    // the fire time, so a date beyond a clock change gets that date's offset and not today's.
    for (const auto& [type, record] : _scheduled)
        records.push_back({{"NotificationId", record.NotificationId},
                           {"NotificationType", type},
                           {"FireTime", record.FireTime.ToString(engine.Clock().LocalOffset(record.FireTime))}});
    engine.Settings().SetString(KNotificationCachePrefKey, JsonText(records));
    engine.Settings().Save();
}

} // namespace Driftwood
