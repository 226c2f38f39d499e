/*
 * Holds the configured values, read once by the constructor, behind IAppConfig; the plain getters
 * return references that live as long as this object, while the two platform-dependent ones return
 * a new string.
 */
#pragma once

#include "foundation/settings/IAppConfig.h"
#include "platform/assets/ConfigReader.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class AppConfig final : public Implements<IAppConfig> {
public:
    explicit AppConfig(const ConfigReader& reader);

    const std::string& AppleAppId() const override { return _appleAppId; }
    const std::string& GoogleApiKey() const override { return _googleApiKey; }
    std::string AppStoreId() const override;
    const std::string& SupportEmail() const override { return _supportEmail; }
    std::string GetPlatformStoreUrl() const override;
    // Not part of IAppConfig, so callers need the class itself.
    const std::string& PrivacyPolicyUrl() const { return _privacyPolicyUrl; }

private:
    std::string _googleApiKey;
    std::string _appleAppId;
    std::string _appleStoreHost;
    std::string _privacyPolicyUrl;
    std::string _companyWebsiteUrl;
    std::string _supportEmail;
};

} // namespace Driftwood
