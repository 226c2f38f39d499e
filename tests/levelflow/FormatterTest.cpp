/*
 * Compares the formatter's texts for times, scores, coins, goals and prices with a table of
 * expected strings. The cases sit on the edges where the wording or the number of digits changes.
 */
#include "levelflow/text/Formatter.h"

#include "gameplay/goals/LevelGoalType.h"
#include "levelflow/text/InlineSprites.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Driftwood {

TEST(Formatter, WritesTimesNumbersAndPrices) {
    // The engine stands before the table, because the formatter already runs while the table is
    // being built.
    const TestEngine engine;
    const std::string coin = R"(<sprite="InlineSprites" name="004_icon_coin">)";
    // Level times drop whole hours, so 3725 seconds, or 1:02:05, read 2:05. Long times drop whole
    // days: 90000 seconds are 25 hours and read 1:00:00. A fifth of a second still counts as
    // waiting for lives, while zero and less read as full. A score of 999.5 is rounded before it
    // is grouped, which gives 1,000.
    const std::pair<std::string, std::string> cases[] = {
        {Formatter::LevelTime(59.4), "0:59"},
        {Formatter::LevelTime(59.9996), "1:00"},
        {Formatter::LevelTime(3725), "2:05"},
        {Formatter::LongTime(3725), "1:02:05"},
        {Formatter::LongTime(90000), "1:00:00"},
        {Formatter::LivesTimeLeft(0.2), "0:00"},
        {Formatter::LivesTimeLeft(0), "Full"},
        {Formatter::LivesTimeLeft(-3), "Full"},
        {Formatter::EndsIn(61), "Ends in 0:01:01"},
        {Formatter::Score(0), "-"},
        {Formatter::Score(-5), "-"},
        {Formatter::Score(999.5), "1,000"},
        {Formatter::Score(123456), "123,456"},
        {Formatter::Score(1234567), "1,234,567"},
        {Formatter::Coins(1234567, true, false), "1 234 567"},
        {Formatter::Coins(-123456, true, false), "-123 456"},
        {Formatter::Coins(2000000000, false, false), "2000000000"},
        {Formatter::Goal(LevelGoalType::ClearAllMatchableTiles, 12), InlineSprites::Goal + "x12"},
        {Formatter::Goal(LevelGoalType::ClearAllIceTiles, 0), InlineSprites::GoalIce + InlineSprites::Checkmark},
        {Formatter::RevivePrice(90), coin + "90\nPLAY ON"},
        {Formatter::TryAgainPrice(5), InlineSprites::Energy + "5\nTry Again"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

} // namespace Driftwood
