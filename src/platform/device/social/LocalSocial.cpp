#include "platform/device/social/LocalSocial.h"

#include "platform/device/Journal.h"
#include "platform/tasks/Waits.h"

#include <fmt/ranges.h>

namespace Driftwood {
namespace {

constexpr const char* KService = "social";

} // namespace

Task<> LocalSocial::Init() {
    Journal::Write(KService, "Init");
    co_await NextFrame();
    _initialized = !_initFails;
}

void LocalSocial::ActivateApp() {
    Journal::Write(KService, "ActivateApp");
}

void LocalSocial::SetAdvertiserTrackingEnabled(bool enabled) {
    Journal::Write(KService, "SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
}

void LocalSocial::SetDataProcessingOptions(const std::vector<std::string>& options) {
    Journal::Write(KService, "SetDataProcessingOptions", {{"options", fmt::to_string(fmt::join(options, ","))}});
}

} // namespace Driftwood
