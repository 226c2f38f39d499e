/*
 * Hands two requests to the platform: the store address goes to the system as a URL to open, and
 * the support mail goes to the mail helper with its subject and body put together here.
 */
#include "levelflow/settings/SupportLinks.h"

#include "foundation/providers/EmailUtility.h"
#include "foundation/settings/IAppConfig.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/Engine.h"
#include "platform/device/ISystem.h"

#include <fmt/format.h>

namespace Driftwood::SupportLinks {

void OpenStorePage(const IAppConfig& appConfig) {
    Engine::Current().System().OpenUrl(appConfig.GetPlatformStoreUrl());
}

void SendSupportMail(const IAppConfig& appConfig, const IPlayerPrefsManager& playerPrefs) {
    // Two blank lines after the question leave the player room to write, above the version, device
    // model and operating system.
    EmailUtility::SendEmail(appConfig.SupportEmail(), "Support ticket #" + playerPrefs.UserId(),
                            fmt::format("How can we help you?\n\n\nv{}\n{}\n{}", SystemInfo::KVersion,
                                        SystemInfo::DeviceModel(), SystemInfo::OperatingSystem()));
}

} // namespace Driftwood::SupportLinks
