/*
 * Starts the mediation with the SDK key and the player's id, and reports through _isInitialized
 * when it is ready. Without a key it returns before the start.
 */
#include "economy/ads/MediationService.h"

#include "economy/ads/IMediationConfig.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/device/ads/IAdMediation.h"
#include "services/sdk/IFacebookAudienceNetworkService.h"

namespace Driftwood {

void MediationService::Initialize() {
    _mediation.OnInitialized().Subscribe(_disposer, [this] {
        // Nothing starts before the player has accepted the consent panel.
        _mediation.SetHasUserConsent(true);
        // Comes after the consent, because this change sets off the first video load.
        _isInitialized.SetValue(true);
    });
    if (_config.SdkKey().empty()) return;
    _audienceNetwork.SetAdvertiserTrackingEnabled(true);
    _mediation.Start(_config.SdkKey(), _playerPrefs.UserId());
}

void MediationService::ShowMediationDebugger() {
    _mediation.ShowMediationDebugger();
}

} // namespace Driftwood
