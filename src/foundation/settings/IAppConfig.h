#pragma once

#include <string>

namespace Driftwood {

class IAppConfig {
public:
    virtual ~IAppConfig() = default;

    virtual const std::string& AppleAppId() const = 0;
    virtual const std::string& GoogleApiKey() const = 0;
    virtual std::string AppStoreId() const = 0;
    virtual const std::string& SupportEmail() const = 0;
    /// The game's page in the device's store, or the website where there is no store.
    virtual std::string GetPlatformStoreUrl() const = 0;
};

} // namespace Driftwood
