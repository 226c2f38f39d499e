/*
 * Stops scaled time by setting the engine's time scale to 0, and later puts back the scale it
 * found.
 */
#pragma once

#include "foundation/time/IPauseService.h"
#include "platform/Engine.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class PauseService final : public Implements<IPauseService> {
public:
    bool IsPaused() const override { return _isPaused; }

    void Pause() override {
        // A repeated Pause leaves here; otherwise it would save 0 as the scale to restore.
        if (std::exchange(_isPaused, true)) return;
        _previousTimeScale = Engine::Current().TimeScale();
        Engine::Current().SetTimeScale(0);
    }

    void Unpause() override {
        if (std::exchange(_isPaused, false)) Engine::Current().SetTimeScale(_previousTimeScale);
    }

private:
    float _previousTimeScale = 1;
    bool _isPaused = false;
};

} // namespace Driftwood
