/*
 * Checks Firebase's dependencies, creates the app and then starts forwarding logged errors.
 */
#include "services/sdk/FirebaseService.h"

#include "foundation/providers/PlatformProvider.h"

namespace Driftwood {

Task<> FirebaseService::Initialize(IAnalyticsSdk& sdk, ICrashReporter& crashReporter) {
    const DependencyStatus status = co_await sdk.CheckAndFixDependencies();
    if (status != DependencyStatus::Available) {
        Logger::Instance().Error("Could not resolve all Firebase dependencies",
                                 "DependencyStatus: " + ToString(status));
        co_return;
    }
    if (PlatformProvider::Instance().IsEditor())
        sdk.CreateApp("FIREBASE_EDITOR");
    else
        sdk.UseDefaultApp();
    // Comes last because IsInitialized() goes by this value. The logger keeps a reference to the
    // reporter, which must outlive it.
    _crashlyticsLogger.emplace(crashReporter);
}

} // namespace Driftwood
