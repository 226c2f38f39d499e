#pragma once

#include "platform/device/analytics/IAnalyticsSdk.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Stands in for the analytics service. An event's journal line holds its name as "event", then its parameters.
class LocalAnalytics final : public Implements<IAnalyticsSdk>, public TaskOwner {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override;
    void UseDefaultApp() override;
    void CreateApp(const std::string& name) override;

    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeoutDuration(TimeSpan timeout) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    void SetDependencyStatus(DependencyStatus status) { _status = status; }

private:
    DependencyStatus _status = DependencyStatus::Available;
};

} // namespace Driftwood
