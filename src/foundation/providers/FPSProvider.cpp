/*
 * Turns each update's real frame time into a whole frame rate, publishes it and stores it in a
 * ring buffer, from which the statistics are computed on request.
 */
#include "foundation/providers/FPSProvider.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Driftwood {

void FPSProvider::Initialize() {
    _timeProvider.OnUpdate().Subscribe(_disposer, [this](const TimeData& time) {
        // A frame time of 0.02 s gives 50; zero or less gives 0 instead of a division by zero.
        const int fps = time.RealDeltaTime > 0 ? static_cast<int>(std::nearbyint(1 / time.RealDeltaTime)) : 0;
        _fpsBuffer[_fpsBufferIndex] = fps;
        // After index 3599 it returns to 0, so the oldest frame is overwritten.
        _fpsBufferIndex = (_fpsBufferIndex + 1) % KBufferFrames;
        _currentFrameRate.SetValue(fps);
    });
}

int FPSProvider::MinFps() const {
    return std::ranges::min(_fpsBuffer);
}

int FPSProvider::MaxFps() const {
    return std::ranges::max(_fpsBuffer);
}

int FPSProvider::AverageFps() const {
    // Zeros are left out of the divisor: 60 and 30 among empty slots average 45.
    const auto counted = static_cast<double>(std::ranges::count_if(_fpsBuffer, [](int fps) { return fps > 0; }));
    const double sum = std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), 0.0);
    return counted > 0 ? static_cast<int>(std::nearbyint(sum / counted)) : 0;
}

} // namespace Driftwood
