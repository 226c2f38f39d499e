/*
 * Supplies the time from two system clocks: the wall clock for dates, and the steady clock for the
 * time since startup, which setting the device's time can't disturb.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>

namespace Driftwood {
namespace {

template <class TClock>
int64_t TicksNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::KTicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(TClock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : _startTicks(TicksNow<std::chrono::steady_clock>()) {}

DateTime SystemClock::UtcNow() const {
    return DateTime::FromUnixTime({TicksNow<std::chrono::system_clock>()});
}

TimeSpan SystemClock::LocalOffset(DateTime time) const {
    // The C library counts whole seconds, so the fraction is dropped; tm_gmtoff is likewise in
    // seconds, east of UTC being positive.
    const std::time_t seconds = time.UnixTime().Ticks / TimeSpan::KTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::KTicksPerSecond};
}

TimeSpan SystemClock::SinceStartup() const {
    return {TicksNow<std::chrono::steady_clock>() - _startTicks};
}

} // namespace Driftwood
