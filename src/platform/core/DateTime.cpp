/*
 * Does arithmetic on dates and spans and converts them to and from text. Both are counts of ticks,
 * a date's starting at the beginning of year 1. Sums stop at the ends of their range instead of
 * overflowing, and the date operators build on the span ones. Both parsers run a Scanner over the
 * text and ask only at the end whether all of it matched.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Driftwood {
namespace {

constexpr int64_t KLongestSpan = std::numeric_limits<int64_t>::max();
constexpr int64_t KDaysBefore1970 = 719'162;
// The years 1 to 9999 have 3,652,059 days, and this is the final tick of the last one.
constexpr int64_t KLastTick = 3'652'059 * TimeSpan::KTicksPerDay - 1;
constexpr int64_t KTicksPerMinute = 60 * TimeSpan::KTicksPerSecond;

/// Takes a text apart from the left. After the first mismatch, Finished() stays false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Finished() const { return _matched && _rest.empty(); }

    bool Accept(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char expected) { _matched &= Accept(expected); }

    int Number(int largest) {
        _matched &= AtDigit();
        int64_t value = 0;
        while (AtDigit()) value = std::min<int64_t>(value * 10 + TakeDigit(), int64_t{largest} + 1);
        _matched &= value <= largest;
        return static_cast<int>(value);
    }

    int64_t HoursAndMinutes() {
        const int hours = Number(23);
        Expect(':');
        return (hours * 60 + Number(59)) * KTicksPerMinute;
    }

    int64_t TimeOfDay() {
        int64_t ticks = HoursAndMinutes();
        Expect(':');
        ticks += Number(59) * TimeSpan::KTicksPerSecond;
        if (Accept('.'))
            for (int64_t unit = TimeSpan::KTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += TakeDigit() * unit;
        return ticks;
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _matched = true;
};

// Needs ticks of 0 or more, which both callers ensure. Whole days are left out, and the fraction
// appears only if it isn't 0.
std::string ClockText(int64_t ticks) {
    const int64_t seconds = ticks % TimeSpan::KTicksPerDay / TimeSpan::KTicksPerSecond;
    std::string text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (const int64_t fraction = ticks % TimeSpan::KTicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double KLimit = 9.2e18;
    // Clamping comes before rounding, because llround has no defined result beyond 64 bits. The
    // limit lies just inside them, and NaN becomes an empty span.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * KTicksPerSecond, -KLimit, KLimit))};
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner{text};
    const bool negative = scanner.Accept('-');
    TimeSpan days;
    // A point before the first colon ends a count of days, as in "1.02:03:04", while in
    // "02:03:04.5" it begins the fraction.
    if (text.find('.') < text.find(':')) {
        // Number returns one more than the largest after a mismatch, so it is cut back to keep the
        // multiplication from overflowing.
        days.Ticks = std::min<int64_t>(scanner.Number(KLongestSpan / KTicksPerDay), KLongestSpan / KTicksPerDay);
        days.Ticks *= KTicksPerDay;
        scanner.Expect('.');
    }
    const TimeSpan span = days + TimeSpan{scanner.TimeOfDay()};
    if (!scanner.Finished()) return std::nullopt;
    return negative ? TimeSpan{-span.Ticks} : span;
}

std::string TimeSpan::ToString() const {
    // The lowest 64-bit value has no positive counterpart, so it is raised by one before abs.
    const int64_t ticks = std::abs(std::max(Ticks, -KLongestSpan));
    const int64_t days = ticks / KTicksPerDay;
    return (Ticks < 0 ? "-" : "") + (days > 0 ? fmt::format("{}.", days) : "") + ClockText(ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only if both signs agree, so one sign tells which end was passed. The lower
    // end is -KLongestSpan, which can be negated.
    if (__builtin_add_overflow(Ticks, other.Ticks, &sum)) return {Ticks > 0 ? KLongestSpan : -KLongestSpan};
    return {sum};
}

DateTime DateTime::FromUnixTime(TimeSpan since1970) {
    return DateTime{KDaysBefore1970 * TimeSpan::KTicksPerDay} + since1970;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner{text};
    const int year = scanner.Number(9999);
    scanner.Expect('-');
    const int month = scanner.Number(12);
    scanner.Expect('-');
    const auto date = std::chrono::year{year} / month / scanner.Number(31);
    scanner.Expect('T');
    int64_t ticks = scanner.TimeOfDay();
    if (scanner.Accept('+'))
        ticks -= scanner.HoursAndMinutes();
    else if (scanner.Accept('-'))
        ticks += scanner.HoursAndMinutes();
    else
        scanner.Accept('Z');
    // ok() refuses days that the month lacks, such as 30 February, before the date is converted.
    if (!scanner.Finished() || year < 1 || !date.ok()) return std::nullopt;
    return FromUnixTime({std::chrono::sys_days{date}.time_since_epoch().count() * TimeSpan::KTicksPerDay + ticks});
}

TimeSpan DateTime::UnixTime() const {
    return *this - FromUnixTime({});
}

std::string DateTime::ToString(TimeSpan offset) const {
    const int64_t ticks = (*this + offset).Ticks;
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{ticks / TimeSpan::KTicksPerDay - KDaysBefore1970}}};
    std::string clock = ClockText(ticks);
    // Cuts ".5000000" to ".5". Without the test for a point, a time such as 12:30:00 would lose
    // its own zeros.
    if (clock.find('.') != std::string::npos) clock.erase(clock.find_last_not_of('0') + 1);
    const int64_t minutes = std::abs(offset.Ticks / KTicksPerMinute);
    return fmt::format("{:04}-{:02}-{:02}T{}{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock,
                       offset.Ticks < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span sum saturates first and is then held between the first tick of year 1 and the last
    // of 9999.
    return {std::clamp<int64_t>((TimeSpan{Ticks} + span).Ticks, 0, KLastTick)};
}

DateTime DateTime::operator-(TimeSpan span) const {
    // Raises the lowest 64-bit value by one, since negating it would overflow.
    return *this + TimeSpan{-std::max(span.Ticks, -KLongestSpan)};
}

} // namespace Driftwood
