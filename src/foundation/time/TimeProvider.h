/*
 * Answers queries for the current time and publishes a fresh record on each Update and on return
 * from the background.
 */
#pragma once

#include "foundation/time/ITimeProvider.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class TimeProvider final : public Implements<ITimeProvider, ITimeUpdater> {
public:
    TimeProvider();

    float DeltaTime() const override;
    float UnscaledDeltaTime() const override;
    float RealtimeSinceStartup() const override;
    DateTime UtcNow() const override { return _cachedUtcNow; }
    const Stream<TimeData>& OnUpdate() const override { return _onUpdate; }

    void OnApplicationPause(bool paused) override;
    void Update() override { _onUpdate.Publish(CreateTimeData()); }

private:
    TimeData CreateTimeData();

    Subject<TimeData> _onUpdate;
    // Changes only when a record is created; set in the constructor, so that the first gap has a
    // start.
    DateTime _cachedUtcNow;
};

} // namespace Driftwood
