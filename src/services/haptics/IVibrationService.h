#pragma once

namespace Driftwood {

/// Custom goes by duration and amplitude; the others are the system's own effects.
enum class VibrationTypeAndroid { Custom, Click, DoubleClick, HeavyClick, Tick };
enum class VibrationTypeIos { Error, Success, Warning, Light, Medium, Heavy, Soft, Rigid, Selection };

struct VibrationSettings {
    Driftwood::VibrationTypeIos VibrationTypeIos = Driftwood::VibrationTypeIos::Error;
    Driftwood::VibrationTypeAndroid VibrationTypeAndroid = Driftwood::VibrationTypeAndroid::Custom;
    /// In milliseconds. With 0 nothing vibrates, whatever the type.
    int VibrateDuration = 4;
    /// -1 is the device's default.
    int VibrateAmplitude = -1;
};

class IVibrationService {
public:
    virtual ~IVibrationService() = default;

    virtual bool VibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
    /// A change to either holds until the application ends.
    virtual VibrationSettings& SelectTileVibration() = 0;
    virtual VibrationSettings& MatchTilesVibration() = 0;
    /// Only Android devices vibrate, and only while the player has it switched on.
    virtual void Vibrate(const VibrationSettings& vibrationSettings) = 0;
};

} // namespace Driftwood
