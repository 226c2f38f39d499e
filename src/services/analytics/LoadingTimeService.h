#pragma once

#include "foundation/extensions/SingletonBase.h"
#include "platform/core/Clock.h"
#include "platform/di/Implements.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/ILoadingTimeService.h"

namespace Driftwood {

/// Measures from the start of the process, without the wait for consent.
class LoadingTimeService final : public Implements<ILoadingTimeService>, public SingletonBase<LoadingTimeService> {
public:
    /// Every savegame container calls this with its own service.
    void Setup(IAnalyticsService& analyticsService) { _analyticsService = &analyticsService; }
    static constexpr auto KInject = &LoadingTimeService::Setup;

    void Pause() { _pausedTime = RealtimeSinceStartup(); }
    void UnPause() { _pausedTime = RealtimeSinceStartup() - _pausedTime; }

    void SetLoaded() override {
        if (std::exchange(_wasTracked, true)) return;
        _analyticsService->StartUpLoadingTime(static_cast<float>(RealtimeSinceStartup() - _pausedTime));
    }

private:
    static double RealtimeSinceStartup() { return Engine::Current().Clock().SinceStartup().TotalSeconds(); }

    IAnalyticsService* _analyticsService = nullptr;
    /// First when the wait began, then how long it took.
    double _pausedTime = 0;
    bool _wasTracked = false;
};

} // namespace Driftwood
