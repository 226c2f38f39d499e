#pragma once

#include "platform/device/analytics/IAnalyticsSdk.h"
#include "platform/di/Implements.h"
#include "services/sdk/CrashlyticsLogger.h"

namespace Driftwood {

class IFirebaseService {
public:
    virtual ~IFirebaseService() = default;

    virtual bool IsInitialized() const = 0;
};

/// Starts analytics and crash reporting, before the root container exists.
class FirebaseService final : public Implements<IFirebaseService>,
                              public SingletonBase<FirebaseService>,
                              public TaskOwner {
public:
    /// On a device that can't run them, it logs an error and the game goes on without crash reports.
    Task<> Initialize(IAnalyticsSdk& sdk, ICrashReporter& crashReporter);

    bool IsInitialized() const override { return _crashlyticsLogger.has_value(); }

private:
    std::optional<CrashlyticsLogger> _crashlyticsLogger;
};

} // namespace Driftwood
