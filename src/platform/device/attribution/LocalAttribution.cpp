/*
 * Journals what the game reports for attribution, and makes up ids by putting a prefix before the
 * device's identifier. Start also sets off FetchInstallId, which waits for a connection and then
 * fills _installId; until then InstallId returns an empty string. The Android id waits for the
 * same condition, while the iOS id is ready at once.
 */
#include "platform/device/attribution/LocalAttribution.h"

#include "platform/Engine.h"
#include "platform/device/ISystem.h"
#include "platform/device/Journal.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {
namespace {

constexpr const char* KService = "attribution";

Task<> WhenOnline() {
    return WaitUntil([] { return Engine::Current().IsOnline(); });
}

} // namespace

void LocalAttribution::Start(const AttributionSettings& settings, AttributionEnvironment environment,
                             bool allowSuppressLogLevel) {
    // The app token is a secret, and stays out of the journal.
    Journal::Write(KService, "Start",
                   {{"environment", environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"},
                    {"allowSuppressLogLevel", allowSuppressLogLevel},
                    {"logLevel", static_cast<int64_t>(settings.LogLevel)},
                    {"sendInBackground", settings.SendInBackground},
                    {"eventBuffering", settings.EventBuffering},
                    {"launchDeferredDeeplink", settings.LaunchDeferredDeeplink}});
    // Not awaited, so Start doesn't hold up its caller while the device is offline.
    FetchInstallId().Forget();
}

void LocalAttribution::SetEnabled(bool enabled) {
    Journal::Write(KService, "SetEnabled", {{"enabled", enabled}});
}

void LocalAttribution::AddSessionCallbackParameter(const std::string& name, const std::string& value) {
    // The parameter's own name is the field's key here, not a fixed word such as "name".
    Journal::Write(KService, "AddSessionCallbackParameter", {{name, value}});
}

void LocalAttribution::SetDeviceToken(const std::string& pushToken) {
    Journal::Write(KService, "SetDeviceToken", {{"token", pushToken}});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    JournalFields fields{{"token", event.Token}};
    // The prefixes keep the two maps apart: a "level" in both becomes "partner.level" and
    // "callback.level", where a bare name would make them clash.
    for (const auto& [name, value] : event.PartnerParameters) fields["partner." + name] = value;
    for (const auto& [name, value] : event.CallbackParameters) fields["callback." + name] = value;
    Journal::Write(KService, "TrackEvent", fields);
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Journal::Write(KService, "TrackAdRevenue",
                   {{"source", revenue.Source},
                    {"revenue", revenue.Revenue},
                    {"currency", revenue.Currency},
                    {"network", revenue.Network},
                    {"unit", revenue.Unit},
                    {"placement", revenue.Placement}});
}

std::string LocalAttribution::IosAdvertisingId() const {
    return "ios-" + SystemInfo::DeviceUniqueIdentifier();
}

Task<std::string> LocalAttribution::AndroidAdvertisingId() {
    // A caller waits here for as long as the device is offline, so the id can't be counted on
    // within a given time.
    co_await WhenOnline();
    co_return "android-" + SystemInfo::DeviceUniqueIdentifier();
}

Task<> LocalAttribution::FetchInstallId() {
    co_await WhenOnline();
    _installId = "install-" + SystemInfo::DeviceUniqueIdentifier();
}

} // namespace Driftwood
