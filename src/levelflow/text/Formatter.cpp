/*
 * Turns numbers into the short texts that screens show and keeps no state between calls. The clock
 * texts all start from WholeSeconds, so they change at the same moment. Scores and grouped coins
 * share Grouped, and the two price texts are built on Coins and Energy. Some results contain
 * sprite tags, so they need a label that reads such tags.
 */
#include "levelflow/text/Formatter.h"

#include "foundation/localization/ScriptLocalization.h"
#include "gameplay/goals/LevelGoalTypeExtensions.h"
#include "levelflow/text/InlineSprites.h"
#include "platform/core/DateTime.h"

#include <fmt/format.h>

#include <cmath>

namespace Driftwood::Formatter {
namespace {

// Rounds first and groups the absolute value, so that a minus sign is not counted as a digit and
// -0.4 gives "0" rather than "-0".
std::string Grouped(double number, char separator) {
    const double rounded = std::round(number);
    std::string digits = fmt::format("{:.0f}", std::abs(rounded));
    // Works from the right, so an insertion does not shift the positions still to come: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, separator);
    return rounded < 0 ? "-" + digits : digits;
}

} // namespace

int64_t WholeSeconds(double seconds) {
    // Half a millisecond is added before the cut to whole seconds, so a value a hair below a
    // second still counts as that second: 59.9996 gives 60, but 59.9 gives 59. The sign is
    // dropped.
    const TimeSpan rounded = TimeSpan::FromSeconds(std::abs(seconds)) + TimeSpan{TimeSpan::KTicksPerMillisecond / 2};
    return rounded.Ticks / TimeSpan::KTicksPerSecond;
}

std::string LevelTime(double seconds) {
    const int64_t whole = WholeSeconds(seconds);
    // 3725 seconds are 62 minutes and 5 seconds; the remainder by 60 leaves 2 minutes, hence
    // "2:05".
    return fmt::format("{}:{:02}", whole / 60 % 60, whole % 60);
}

std::string LongTime(double seconds) {
    const int64_t whole = WholeSeconds(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

std::string LivesTimeLeft(double secondsLeft) {
    return secondsLeft > 0 ? LevelTime(secondsLeft) : ScriptLocalization::full();
}

std::string EndsIn(double seconds) {
    return Localize(ScriptTerms::timer_ends_in, LongTime(seconds));
}

std::string LevelX(int level) {
    return Localize(ScriptTerms::level_x, std::to_string(level));
}

std::string YouCompletedLevelX(int level) {
    return Localize(ScriptTerms::you_completed_level_x, std::to_string(level));
}

std::string XAmount(int amount) {
    return fmt::format("x{}", amount);
}

std::string AmountX(int amount) {
    return fmt::format("{}x", amount);
}

std::string XoutY(int current, int target) {
    return fmt::format("{}/{}", current, target);
}

std::string PlusAmount(int value) {
    return fmt::format("+{}", value);
}

std::string Score(double score) {
    return score > 0 ? Grouped(score, ',') : "-";
}

std::string Coins(double amount, bool separateThousands, bool useIcon) {
    // Only the grouped form rounds: 99.5 becomes "100" with grouping and stays "99.5" without.
    return (useIcon ? InlineSprites::Coin : "") + (separateThousands ? Grouped(amount, ' ') : fmt::to_string(amount));
}

std::string Energy(double amount, bool useIcon) {
    return (useIcon ? InlineSprites::Energy : "") + fmt::to_string(amount);
}

std::string UnlimitedLives(int minutes) {
    return InlineSprites::EnergyInfinite + Localize(ScriptTerms::unlimited_lives_minutes, std::to_string(minutes));
}

std::string Goal(LevelGoalType goalType, int amount) {
    return ToInlineSprite(goalType) + (amount != 0 ? XAmount(amount) : InlineSprites::Checkmark);
}

std::string RevivePrice(double amount) {
    return Coins(amount, false, true) + "\nPLAY ON";
}

std::string TryAgainPrice(double amount) {
    return Energy(amount, true) + "\nTry Again";
}

} // namespace Driftwood::Formatter
