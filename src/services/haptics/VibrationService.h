/*
 * Offers the vibration settings and the player's switch behind one interface. The switch lives in
 * the player preferences and is passed straight through, while the two settings are this object's
 * own copies and are lost with it.
 */
#pragma once

#include "foundation/providers/IPlatformProvider.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/device/vibration/IVibrator.h"
#include "services/haptics/VibrationConfig.h"

namespace Driftwood {

class VibrationService final : public Implements<IVibrationService, IInitializable> {
public:
    VibrationService(IVibrator& vibrator, const IVibrationConfig& config, IPlayerPrefsManager& playerPrefsManager,
                     const IPlatformProvider& platformProvider);

    void Initialize() override;

    bool VibrationEnabled() const override { return _playerPrefsManager.VibrationEnabled(); }
    void SetVibrationEnabled(bool enabled) override { _playerPrefsManager.SetVibrationEnabled(enabled); }
    // Returned by mutable reference: a caller that writes to it changes what later callers get.
    VibrationSettings& SelectTileVibration() override { return _selectTileVibration; }
    VibrationSettings& MatchTilesVibration() override { return _matchTilesVibration; }
    void Vibrate(const VibrationSettings& vibrationSettings) override;

private:
    IVibrator& _vibrator;
    IPlayerPrefsManager& _playerPrefsManager;
    // Asked by both Initialize and Vibrate, so its answer must not change in between.
    const IPlatformProvider& _platformProvider;
    VibrationSettings _selectTileVibration;
    VibrationSettings _matchTilesVibration;
};

} // namespace Driftwood
