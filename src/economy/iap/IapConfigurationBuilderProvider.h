/*
 * Hands out a single ConfigurationBuilder owned by the provider, so what one caller adds is there
 * for the next, and the reference is good for the provider's lifetime.
 */
#pragma once

#include "platform/device/store/IStore.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IIapConfigurationBuilderProvider {
public:
    virtual ~IIapConfigurationBuilderProvider() = default;

    /// Always the same one.
    virtual ConfigurationBuilder& GetConfigurationBuilder() = 0;
};

class IapConfigurationBuilderProvider final : public Implements<IIapConfigurationBuilderProvider> {
public:
    ConfigurationBuilder& GetConfigurationBuilder() override { return _configurationBuilder; }

private:
    ConfigurationBuilder _configurationBuilder;
};

} // namespace Driftwood
