#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/EnumNames.h"
#include "platform/tasks/Task.h"

#include <variant>
#include <vector>

namespace Driftwood {

enum class DependencyStatus { Available, Disabled, Invalid, Missing, OutOfDate };

inline std::string ToString(DependencyStatus status) {
    return NameOf(status, {"Available", "Disabled", "Invalid", "Missing", "OutOfDate"});
}

struct AnalyticsParameter {
    std::string Name;
    std::variant<int64_t, double, std::string> Value;
};

/// The service that collects the game's events. It reports nothing back about them.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// Whether this device can run analytics, crash reports and messaging.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void UseDefaultApp() = 0;
    /// With the default app's options, but apart from its data.
    virtual void CreateApp(const std::string& name) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSessionTimeoutDuration(TimeSpan timeout) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Driftwood
