#pragma once

#include "foundation/time/ITimeProvider.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

class ICountdownTimer {
public:
    virtual ~ICountdownTimer() = default;

    /// Exact, and 0 at the end: the last frame's overshoot is dropped.
    virtual const ReadOnlyProperty<double>& SecondsLeft() const = 0;
    /// From 0 to 1.
    virtual const ReadOnlyProperty<float>& TimerProgress() const = 0;
    virtual const ReadOnlyProperty<bool>& IsRunning() const = 0;
    virtual const Stream<>& OnExpire() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool paused) = 0;
    /// With 0 seconds or less it expires within the call.
    virtual void StartFromNow(double seconds) = 0;
    /// Stops without expiring.
    virtual void Cancel() = 0;
};

class ICountdownTimerFactory {
public:
    virtual ~ICountdownTimerFactory() = default;

    /// The timer counts and publishes until `disposer` is disposed.
    virtual std::unique_ptr<ICountdownTimer> Create(TimeType timeType, IDisposer& disposer) = 0;
};

} // namespace Driftwood
