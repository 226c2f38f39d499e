#pragma once

#include "platform/core/DateTime.h"

namespace Driftwood {

class IClock {
public:
    virtual ~IClock() = default;

    /// The wall clock, which the player can set forwards and back.
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC.
    virtual TimeSpan LocalOffset() const = 0;
    /// Time since the application started; never runs backwards.
    virtual TimeSpan SinceStartup() const = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
    TimeSpan SinceStartup() const override;

private:
    int64_t _startTicks;
};

/// Stands still until it is moved.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DateTime start, TimeSpan localOffset = {}) : _now(start), _localOffset(localOffset) {}

    DateTime UtcNow() const override { return _now; }
    TimeSpan LocalOffset() const override { return _localOffset; }
    TimeSpan SinceStartup() const override { return _sinceStartup; }

    void Advance(TimeSpan span) {
        _now = _now + span;
        _sinceStartup = _sinceStartup + span;
    }
    /// As if the player had set the device's clock.
    void SetUtcNow(DateTime now) { _now = now; }
    void SetLocalOffset(TimeSpan offset) { _localOffset = offset; }

private:
    DateTime _now;
    TimeSpan _localOffset;
    TimeSpan _sinceStartup;
};

} // namespace Driftwood
