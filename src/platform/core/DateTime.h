#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Driftwood {

/// A length of time in ticks of 100 ns. Arithmetic saturates, so no stored value can overflow it.
struct TimeSpan {
    static constexpr int64_t KTicksPerMillisecond = 10'000;
    static constexpr int64_t KTicksPerSecond = 10'000'000;
    static constexpr int64_t KTicksPerDay = KTicksPerSecond * 86'400;

    int64_t Ticks = 0;

    /// Rounds to the nearest tick.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }
    /// Reads "[-][d.]hh:mm:ss[.fffffff]".
    static std::optional<TimeSpan> Parse(std::string_view text);

    double TotalSeconds() const { return static_cast<double>(Ticks) / KTicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    /// The form that Parse reads, with days and fraction only when they are not zero.
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

/// An instant, counted from the start of the year 1 in UTC. Arithmetic stops at the years 1 and 9999.
struct DateTime {
    int64_t Ticks = 0;

    static DateTime FromUnixTime(TimeSpan since1970);
    /// Reads ISO 8601 with "Z", any offset, or none (taken as UTC).
    static std::optional<DateTime> Parse(std::string_view text);

    TimeSpan UnixTime() const;
    /// ISO 8601 as a clock `offset` ahead of UTC shows it, without trailing zeros: "2024-05-01T09:30:12.5+00:00".
    std::string ToString(TimeSpan offset = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

} // namespace Driftwood
