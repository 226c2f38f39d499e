#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

enum class TimeType {
    /// Stands still while the game is paused.
    Scaled,
    /// The wall clock, without the time spent in the background.
    Unscaled,
    /// The wall clock, background included.
    Real,
};

/// One frame's time. The wall-clock deltas are negative if the clock has been set back.
struct TimeData {
    DateTime UtcNow;
    float RealtimeSinceStartup;
    float DeltaTime;
    float UnscaledDeltaTime;
    float RealDeltaTime;

    float GetDeltaTime(TimeType timeType) const {
        switch (timeType) {
        case TimeType::Scaled: return DeltaTime;
        case TimeType::Unscaled: return UnscaledDeltaTime;
        case TimeType::Real: return RealDeltaTime;
        }
        throw ArgumentOutOfRange("timeType", timeType);
    }
};

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;

    virtual float DeltaTime() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    virtual float RealtimeSinceStartup() const = 0;
    /// That of the last record: it doesn't move within a frame.
    virtual DateTime UtcNow() const = 0;
    /// One record each frame, and one on return from the background whose real delta is the time away.
    virtual const Stream<TimeData>& OnUpdate() const = 0;
};

/// The dispatcher's side of the time provider.
class ITimeUpdater {
public:
    virtual ~ITimeUpdater() = default;

    virtual void OnApplicationPause(bool paused) = 0;
    virtual void Update() = 0;
};

} // namespace Driftwood
