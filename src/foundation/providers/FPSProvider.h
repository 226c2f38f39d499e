#pragma once

#include "foundation/providers/IPerformanceProviders.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/di/Implements.h"

#include <array>

namespace Driftwood {

/// The statistics are worked out when they are asked for, which is far less often than once a frame.
class FPSProvider final : public Implements<IFPSProvider, IInitializable> {
public:
    static constexpr size_t KBufferFrames = 3600;

    FPSProvider(ITimeProvider& timeProvider, IDisposer& disposer) : _timeProvider(timeProvider), _disposer(disposer) {}

    void Initialize() override;

    const ReadOnlyProperty<int>& CurrentFps() const override { return _currentFrameRate; }
    int MinFps() const override;
    int MaxFps() const override;
    int AverageFps() const override;

private:
    ITimeProvider& _timeProvider;
    IDisposer& _disposer;
    ReactiveProperty<int> _currentFrameRate;
    size_t _fpsBufferIndex = 0;
    std::array<int, KBufferFrames> _fpsBuffer{};
};

} // namespace Driftwood
