#pragma once

#include "platform/core/EnumNames.h"
#include "platform/device/Journal.h"
#include "platform/device/vibration/IVibrator.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Stands in for the motor.
class LocalVibrator final : public Implements<IVibrator> {
public:
    void Init() override { Journal::Write(KService, "Init"); }
    void Vibrate(int milliseconds, int amplitude) override {
        Journal::Write(KService, "Vibrate", {{"milliseconds", milliseconds}, {"amplitude", amplitude}});
    }
    void Play(VibrationEffect effect) override {
        Journal::Write(KService, "Play", {{"effect", NameOf(effect, {"Click", "DoubleClick", "HeavyClick", "Tick"})}});
    }

private:
    static constexpr const char* KService = "vibration";
};

} // namespace Driftwood
