#pragma once

namespace Driftwood {

enum class VibrationEffect { Click, DoubleClick, HeavyClick, Tick };

/// The device's motor. A new vibration doesn't cancel one that is running.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Init() = 0;
    /// An amplitude of -1 is the device's default.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    virtual void Play(VibrationEffect effect) = 0;
};

} // namespace Driftwood
