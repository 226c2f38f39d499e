/*
 * Turns each analytics call into a journal line under one service name, with the arguments as
 * fields. Only the dependency check gives an answer, the status held in _status, and it comes
 * after a wait for the next frame.
 */
#include "platform/device/analytics/LocalAnalytics.h"

#include "platform/device/Journal.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {
namespace {

constexpr const char* KService = "analytics";

} // namespace

Task<DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
    Journal::Write(KService, "CheckAndFixDependencies");
    co_await NextFrame();
    // Read after the wait, so a status set in the meantime still counts.
    co_return _status;
}

void LocalAnalytics::UseDefaultApp() {
    Journal::Write(KService, "UseDefaultApp");
}

void LocalAnalytics::CreateApp(const std::string& name) {
    Journal::Write(KService, "CreateApp", {{"name", name}});
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    Journal::Write(KService, "SetCollectionEnabled", {{"enabled", enabled}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    Journal::Write(KService, "SetUserId", {{"id", id}});
}

void LocalAnalytics::SetSessionTimeoutDuration(TimeSpan timeout) {
    Journal::Write(KService, "SetSessionTimeoutDuration", {{"minutes", timeout.TotalMinutes()}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    JournalFields fields{{"event", name}};
    // The generic lambda is built for each type in the variant, so JournalFields has to take an
    // int64_t, a double and a string.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { fields[parameter.Name] = value; }, parameter.Value);
    Journal::Write(KService, "LogEvent", fields);
}

} // namespace Driftwood
