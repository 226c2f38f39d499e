#include "devtools/leveleditor/LevelDataStats.h"
#include "gameplay/level/LevelsConfig.h"
#include "platform/assets/ConfigReader.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

// Broken triples, overlapping tiles and levels without a map node are refused when the game loads them.
TEST(LevelContent, EveryWinEarnsAStarAndThreeStarsArePossible) {
    TestEngine engine;
    const LevelsConfig levels{ConfigReader::Open("levels")};
    for (int number = 1; number <= levels.LevelCount(); ++number) {
        SCOPED_TRACE(number);
        const LevelData& level = levels.GetLevelData(number).Data();
        const LevelDataStats stats{level};
        const std::vector<int>& stars = level.StarsScoreRequirement;
        ASSERT_EQ(stars.size(), 3);
        EXPECT_TRUE(stars[0] < stars[1] && stars[1] < stars[2]);
        EXPECT_LE(stars.front(), stats.MinScore());
        EXPECT_LE(stars.back(), stats.MaxScore());
        EXPECT_LE(stats.GetElementsAmount(ElementType::IceTile), stats.MaxIceTiles());
    }
}

} // namespace
} // namespace Driftwood
