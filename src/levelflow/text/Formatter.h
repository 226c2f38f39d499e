#pragma once

#include <cstdint>
#include <string>

namespace Driftwood {

enum class LevelGoalType;

/// How every screen writes numbers, times and prices.
namespace Formatter {

/// The second that the time formats show. A timer's text needs making again only when this changes.
int64_t WholeSeconds(double seconds);
/// "2:05", without the hours.
std::string LevelTime(double seconds);
/// "1:02:05", without the days.
std::string LongTime(double seconds);
/// "Full" when no time is left.
std::string LivesTimeLeft(double secondsLeft);
std::string EndsIn(double seconds);

std::string LevelX(int level);
std::string YouCompletedLevelX(int level);

/// "x3"
std::string XAmount(int amount);
/// "3x"
std::string AmountX(int amount);
/// "4/10"
std::string XoutY(int current, int target);
/// "+5"
std::string PlusAmount(int value);
/// "12,345", or "-" for no score.
std::string Score(double score);

/// "12 345" or "12345".
std::string Coins(double amount, bool separateThousands, bool useIcon);
std::string Energy(double amount, bool useIcon);
/// The heart with the infinity sign, then for how long no level costs a life: "120 min".
std::string UnlimitedLives(int minutes);
/// The goal's icon, then what is left of it, or a check mark for nothing.
std::string Goal(LevelGoalType goalType, int amount);
std::string RevivePrice(double amount);
std::string TryAgainPrice(double amount);

} // namespace Formatter
} // namespace Driftwood
