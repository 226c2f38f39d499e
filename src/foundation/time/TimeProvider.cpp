/*
 * Turns the engine's clock into time records, each measuring the wall-clock gap since the record
 * before it.
 */
#include "foundation/time/TimeProvider.h"

#include "platform/Engine.h"
#include "platform/core/Clock.h"

namespace Driftwood {

TimeProvider::TimeProvider() : _cachedUtcNow(Engine::Current().Clock().UtcNow()) {}

float TimeProvider::DeltaTime() const {
    return Time().DeltaTime;
}

float TimeProvider::UnscaledDeltaTime() const {
    return Time().UnscaledDeltaTime;
}

float TimeProvider::RealtimeSinceStartup() const {
    return static_cast<float>(Engine::Current().Clock().SinceStartup().TotalSeconds());
}

void TimeProvider::OnApplicationPause(bool paused) {
    if (paused) return;
    TimeData away = CreateTimeData();
    // Only the real delta keeps the time away, so that scaled and unscaled counts don't advance by
    // it.
    away.DeltaTime = away.UnscaledDeltaTime = 0;
    _onUpdate.Publish(away);
}

TimeData TimeProvider::CreateTimeData() {
    const DateTime now = Engine::Current().Clock().UtcNow();
    // The exchange also sets where the next gap starts: after an absence the next frame counts
    // only from the return.
    const auto gap = static_cast<float>((now - std::exchange(_cachedUtcNow, now)).TotalSeconds());
    return {now, RealtimeSinceStartup(), DeltaTime(), gap, gap};
}

} // namespace Driftwood
