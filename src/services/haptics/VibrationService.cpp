/*
 * Turns vibration settings into calls on the device's vibrator. Initialize prepares the vibrator
 * on Android, and Vibrate repeats the platform check, so on other platforms neither touches it.
 */
#include "services/haptics/VibrationService.h"

namespace Driftwood {

// Copies both settings out of the configuration, so later changes to them leave it as it was read.
VibrationService::VibrationService(IVibrator& vibrator, const IVibrationConfig& config,
                                   IPlayerPrefsManager& playerPrefsManager, const IPlatformProvider& platformProvider)
    : _vibrator(vibrator),
      _playerPrefsManager(playerPrefsManager),
      _platformProvider(platformProvider),
      _selectTileVibration(config.SelectTileVibration()),
      _matchTilesVibration(config.MatchTilesVibration()) {}

void VibrationService::Initialize() {
    if (_platformProvider.IsAndroid()) _vibrator.Init();
}

void VibrationService::Vibrate(const VibrationSettings& vibrationSettings) {
    // The player's switch is read at each call, so a change takes effect with the next vibration.
    if (!_platformProvider.IsAndroid() || !VibrationEnabled() || vibrationSettings.VibrateDuration <= 0) return;
    switch (vibrationSettings.VibrationTypeAndroid) {
    case VibrationTypeAndroid::Custom:
        // Duration and amplitude shape this case alone; for the others the duration just has to be
        // above 0.
        return _vibrator.Vibrate(vibrationSettings.VibrateDuration, vibrationSettings.VibrateAmplitude);
    case VibrationTypeAndroid::Click: return _vibrator.Play(VibrationEffect::Click);
    case VibrationTypeAndroid::DoubleClick: return _vibrator.Play(VibrationEffect::DoubleClick);
    case VibrationTypeAndroid::HeavyClick: return _vibrator.Play(VibrationEffect::HeavyClick);
    case VibrationTypeAndroid::Tick: return _vibrator.Play(VibrationEffect::Tick);
    }
}

} // namespace Driftwood
