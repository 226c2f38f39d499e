#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IAnalyticsConfig {
public:
    virtual ~IAnalyticsConfig() = default;

    /// How long the player must have been away for a return to start a new session.
    virtual float SessionTimeoutInMinutes() const = 0;
    /// How long a return must last to count.
    virtual float SessionMinTimeInSeconds() const = 0;
};

class AnalyticsConfig final : public Implements<IAnalyticsConfig> {
public:
    explicit AnalyticsConfig(const ConfigReader& reader)
        : _sessionTimeoutInMinutes(reader.Get<float>("_sessionTimeoutInMinutes", 30)),
          _sessionMinTimeInSeconds(reader.Get<float>("_sessionMinTimeInSeconds", 10)) {}

    float SessionTimeoutInMinutes() const override { return _sessionTimeoutInMinutes; }
    float SessionMinTimeInSeconds() const override { return _sessionMinTimeInSeconds; }

private:
    float _sessionTimeoutInMinutes;
    float _sessionMinTimeInSeconds;
};

} // namespace Driftwood
