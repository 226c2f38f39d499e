#include "platform/device/notifications/LocalNotificationCenter.h"

#include "platform/Engine.h"
#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Json.h"
#include "platform/device/Journal.h"
#include "platform/storage/IFiles.h"

#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

constexpr const char* KService = "notifications";

std::string LocalText(DateTime time) {
    return time.ToString(Engine::Current().Clock().LocalOffset(time));
}

Json ToJson(const SentNotification& sent) {
    const DeviceNotification& notification = sent.Notification;
    return {{"id", sent.Id},
            {"channel", sent.Channel},
            {"title", notification.Title},
            {"text", notification.Text},
            {"smallIcon", notification.SmallIcon},
            {"largeIcon", notification.LargeIcon},
            {"fireTime", LocalText(notification.FireTime)},
            {"intentData", notification.IntentData}};
}

SentNotification FromJson(const Json& json) {
    const auto text = [&json](const char* key) { return json.at(key).get<std::string>(); };
    return {json.at("id").get<int>(),
            text("channel"),
            {text("title"), text("text"), text("smallIcon"), text("largeIcon"),
             DateTime::Parse(text("fireTime")).value(), text("intentData")}};
}

void WriteToJournal(const char* call, const SentNotification& sent) {
    Journal::Write(KService, call,
                   {{"id", sent.Id},
                    {"title", sent.Notification.Title},
                    {"text", sent.Notification.Text},
                    {"fireTime", LocalText(sent.Notification.FireTime)}});
}

} // namespace

LocalNotificationCenter::LocalNotificationCenter(IDisposer& disposer) {
    Load();
    Engine::Current().OnPause().Subscribe(disposer, [this] { DeliverDue(); });
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    Journal::Write(KService, "RegisterChannel",
                   {{"id", channel.Id}, {"name", channel.Name}, {"description", channel.Description}});
}

int LocalNotificationCenter::Send(const DeviceNotification& notification, const std::string& channelId) {
    _lastId = _lastId % std::numeric_limits<int>::max() + 1;
    _scheduled.push_back({_lastId, channelId, notification});
    try {
        Store();
    } catch (...) {
        _scheduled.pop_back();
        throw;
    }
    WriteToJournal("Send", _scheduled.back());
    return _lastId;
}

void LocalNotificationCenter::CancelScheduled(int id) {
    Journal::Write(KService, "CancelScheduled", {{"id", id}});
    if (std::erase_if(_scheduled, [id](const SentNotification& sent) { return sent.Id == id; }) > 0) Store();
}

void LocalNotificationCenter::CancelAllDisplayed() {
    Journal::Write(KService, "CancelAllDisplayed", {{"count", std::exchange(_displayedCount, 0)}});
}

void LocalNotificationCenter::Load() {
    try {
        const Json file = ParseJson(Engine::Current().Files().Read(KFileName));
        _lastId = file.at("lastId").get<int>();
        for (const Json& entry : file.at("scheduled")) _scheduled.push_back(FromJson(entry));
    } catch (const std::exception&) {
        // Missing or damaged: like a device that has forgotten them.
        _scheduled.clear();
    }
}

void LocalNotificationCenter::Store() const {
    Json scheduled = Json::array();
    for (const SentNotification& sent : _scheduled) scheduled.push_back(ToJson(sent));
    Engine::Current().Files().Write(KFileName, JsonText({{"lastId", _lastId}, {"scheduled", scheduled}}, 2));
}

void LocalNotificationCenter::DeliverDue() {
    const auto fireTime = [](const SentNotification& sent) { return sent.Notification.FireTime; };
    while (!_scheduled.empty()) {
        const auto next = std::ranges::min_element(_scheduled, {}, fireTime);
        if (fireTime(*next) > Engine::Current().Clock().UtcNow()) return;
        const SentNotification due = std::move(*next);
        _scheduled.erase(next);
        RunGuarded([this] { Store(); });
        ++_displayedCount;
        WriteToJournal("Delivered", due);
        _onReceived.Publish(due);
    }
}

} // namespace Driftwood
