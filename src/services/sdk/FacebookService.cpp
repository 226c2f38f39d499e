/*
 * Activates the app at once if the SDK already runs, and otherwise after starting it.
 */
#include "services/sdk/FacebookService.h"

namespace Driftwood {

void FacebookService::Initialize() {
    if (_sdk.IsInitialized())
        _sdk.ActivateApp();
    else
        StartSdk().Forget();
}

Task<> FacebookService::StartSdk() {
    co_await _sdk.Init();
    if (!_sdk.IsInitialized()) co_return _logger.Error("Failed to Initialize the Facebook SDK");
    _sdk.ActivateApp();
    // Consent is read after the await, so an answer given during startup counts.
    _sdk.SetAdvertiserTrackingEnabled(_playerPrefsManager.GdprAccepted());
    _isInitialized = true;
}

} // namespace Driftwood
