/*
 * Reads the app's settings once from the config, and picks the store id and store page for the
 * platform at each call.
 */
#include "foundation/settings/AppConfig.h"

#include "platform/Engine.h"
#include "platform/device/ISystem.h"

#include <fmt/format.h>

namespace Driftwood {

AppConfig::AppConfig(const ConfigReader& reader)
    : _googleApiKey(reader.Get<std::string>("_googleApiKey")),
      _appleAppId(reader.Get<std::string>("_appleAppId")),
      _appleStoreHost(reader.Get<std::string>("_appleStoreHost")),
      _privacyPolicyUrl(reader.Get<std::string>("_privacyPolicyUrl")),
      _companyWebsiteUrl(reader.Get<std::string>("_companyWebsiteUrl")),
      _supportEmail(reader.Get<std::string>("_supportEmail")) {}

std::string AppConfig::AppStoreId() const {
    switch (Engine::Current().Platform()) {
    case RuntimePlatform::IPhonePlayer: return _appleAppId;
    case RuntimePlatform::Android: return SystemInfo::KApplicationIdentifier;
    // Elsewhere there is no store, so the product name with " - Editor" stands in for an id.
    default: return fmt::format("{} - Editor", SystemInfo::KProductName);
    }
}

std::string AppConfig::GetPlatformStoreUrl() const {
    switch (Engine::Current().Platform()) {
    // The market and itms-apps schemes open the store app itself, not a web page; Android needs
    // just the application id, iOS the host and the app id.
    case RuntimePlatform::Android: return fmt::format("market://details?id={}", SystemInfo::KApplicationIdentifier);
    case RuntimePlatform::IPhonePlayer: return fmt::format("itms-apps://{}/app/id{}", _appleStoreHost, _appleAppId);
    default: return _companyWebsiteUrl;
    }
}

} // namespace Driftwood
