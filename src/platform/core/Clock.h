#pragma once

#include "platform/core/DateTime.h"

#include <utility>

namespace Driftwood {

class IClock {
public:
    virtual ~IClock() = default;

    /// The wall clock, which the player can set forwards and back.
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that instant. Summer time changes it.
    virtual TimeSpan LocalOffset(DateTime time) const = 0;
    /// Time since the application started; never runs backwards.
    virtual TimeSpan SinceStartup() const = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan LocalOffset(DateTime time) const override;
    TimeSpan SinceStartup() const override;

private:
    int64_t _startTicks;
};

/// Stands still until it is moved.
class VirtualClock final : public IClock {
public:
    explicit VirtualClock(DateTime start, TimeSpan localOffset = {}) : _now(start), _localOffset(localOffset) {}

    DateTime UtcNow() const override { return _now; }
    TimeSpan LocalOffset(DateTime time) const override { return time < _offsetChange ? _earlierOffset : _localOffset; }
    TimeSpan SinceStartup() const override { return _sinceStartup; }

    void Advance(TimeSpan span) {
        _now = _now + span;
        _sinceStartup = _sinceStartup + span;
    }
    /// As if the player had set the device's clock.
    void SetUtcNow(DateTime now) { _now = now; }
    /// Before `from`, the offset that was set last still holds.
    void SetLocalOffset(TimeSpan offset, DateTime from = {}) {
        _earlierOffset = std::exchange(_localOffset, offset);
        _offsetChange = from;
    }

private:
    DateTime _now;
    TimeSpan _localOffset;
    TimeSpan _earlierOffset;
    DateTime _offsetChange;
    TimeSpan _sinceStartup;
};

} // namespace Driftwood
