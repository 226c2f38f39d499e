#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/tasks/Task.h"

#include <string>

namespace Driftwood {

enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };
enum class AttributionEnvironment { Sandbox, Production };

/// What is the same in every build.
struct AttributionSettings {
    std::string AppToken;
    AttributionLogLevel LogLevel = AttributionLogLevel::Info;
    bool EventBuffering = false;
    bool SendInBackground = false;
    bool LaunchDeferredDeeplink = false;
};

struct AttributionEvent {
    std::string Token;
    /// Passed on to the ad networks.
    OrderedMap<std::string, std::string> PartnerParameters;
    /// Passed on to the game's own server.
    OrderedMap<std::string, std::string> CallbackParameters;
};

struct AttributionAdRevenue {
    /// The source of revenue that comes through the ad mediation.
    static constexpr const char* KMediationSource = "ad_mediation";

    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string Unit;
    std::string Placement;
};

/// The service that tells which advertisement brought a player. It keeps its log lines to itself.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const AttributionSettings& settings, AttributionEnvironment environment,
                       bool allowSuppressLogLevel) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void AddSessionCallbackParameter(const std::string& name, const std::string& value) = 0;
    virtual void SetDeviceToken(const std::string& pushToken) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;

    /// Empty until some time after Start().
    virtual std::string InstallId() const = 0;
    virtual std::string IosAdvertisingId() const = 0;
    /// Never ends on a device that has none.
    virtual Task<std::string> AndroidAdvertisingId() = 0;
};

} // namespace Driftwood
