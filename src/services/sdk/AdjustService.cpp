/*
 * Starts the attribution SDK for the build type, then stores the device's advertising id without
 * holding up startup.
 */
#include "services/sdk/AdjustService.h"

namespace Driftwood {

AdjustService::AdjustService(IAttributionSdk& sdk, const AdjustView& adjustView,
                             const IEnvironmentProvider& environmentProvider, const IPlatformProvider& platformProvider,
                             IPlayerPrefsManager& playerPrefsManager)
    : _sdk(sdk),
      _adjustView(adjustView),
      _environmentProvider(environmentProvider),
      _platformProvider(platformProvider),
      _playerPrefsManager(playerPrefsManager) {}

void AdjustService::Initialize() {
    if (_platformProvider.IsEditor()) return;
    const AttributionSettings& settings = _adjustView.Adjust();
    const bool production = !_environmentProvider.IsDebugBuild();
    // A production build passes true as the last argument whatever the log level. A debug build
    // does so only when the level is Suppress.
    _sdk.Start(settings, production ? AttributionEnvironment::Production : AttributionEnvironment::Sandbox,
               production || settings.LogLevel == AttributionLogLevel::Suppress);
    StoreAdvertisingId().Forget();
}

Task<> AdjustService::StoreAdvertisingId() {
    // On iOS the id is there at once, while Android's has to be awaited and may be stored after
    // Initialize() has returned. On other platforms the stored id stays as it was.
    if (_platformProvider.IsIos()) _playerPrefsManager.SetAdvertisingId(_sdk.IosAdvertisingId());
    if (_platformProvider.IsAndroid()) _playerPrefsManager.SetAdvertisingId(co_await _sdk.AndroidAdvertisingId());
}

} // namespace Driftwood
