/*
 * Parses text into a DateTime or TimeSpan, writes it back and compares, then drives the arithmetic
 * past both ends of the calendar. Reread gives "refused" for text that doesn't parse, so good and
 * bad input fit into one table.
 */
#include "platform/core/DateTime.h"

namespace Driftwood {
namespace {

template <class T>
std::string Reread(const char* text) {
    const std::optional<T> value = T::Parse(text);
    return value ? value->ToString() : "refused";
}

TEST(DateTime, ReadsAndWritesIsoText) {
    // Results are in UTC: 01:30:12.50 at +02:00 is 23:30:12.5 on the day before. The fraction is
    // cut, not rounded, after seven digits and loses its trailing zeros. A time that its offset
    // moves before year 1 stops at the first moment.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00+00:00", "0001-01-01T00:00:00+00:00"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999+00:00"},
        {"2024-03-01T01:30:12.50+02:00", "2024-02-29T23:30:12.5+00:00"},
        {"1969-12-31T23:00:00.123456789-01:30", "1970-01-01T00:30:00.1234567+00:00"},
        {"0001-01-01T00:00:00+05:00", "0001-01-01T00:00:00+00:00"},
        {"2030-01-01T12:00:00", "2030-01-01T12:00:00+00:00"},
        {"2023-02-29T00:00:00Z", "refused"},
        {"2030-01-01T24:00:00Z", "refused"},
        {"99999999999999999999-01-01T00:00:00Z", "refused"},
        {"2030-01-01T12:00:00Zx", "refused"},
        {"", "refused"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Reread<DateTime>(text), expected) << text;
}

TEST(DateTime, ReadsAndWritesSpans) {
    // The last span is INT64_MAX ticks of 100 nanoseconds, the longest there is. Unlike a
    // DateTime, a span keeps the zeros of its fraction.
    for (const char* text : {"00:00:00", "3.04:05:06.5000000", "-00:00:00.0000001", "10675199.02:48:05.4775807"})
        EXPECT_EQ(Reread<TimeSpan>(text), text);
    for (const char* text : {"", "1:2", "00:60:00", "99999999999.00:00:00"})
        EXPECT_EQ(Reread<TimeSpan>(text), "refused") << text;
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    const DateTime now = *DateTime::Parse("2030-01-01T12:00:00Z");
    EXPECT_EQ(now.UnixTime().TotalSeconds(), 1'893'499'200);
    EXPECT_EQ((now + TimeSpan::FromDays(1e30)).ToString(), "9999-12-31T23:59:59.9999999+00:00");
    EXPECT_EQ(now - TimeSpan{INT64_MAX}, DateTime{});
    // -210 minutes are -03:30, so 12:00 is shown as 08:30.
    EXPECT_EQ(now.ToString(TimeSpan::FromMinutes(-210)), "2030-01-01T08:30:00-03:30");
}

} // namespace
} // namespace Driftwood
