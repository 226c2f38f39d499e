/*
 * Checks which node on screen a reward flies to, and how several rewards are spread around a
 * point. The first test takes one service through a map that is then destroyed and on to a
 * power-up button, so its steps build on each other and must stay in order. The second compares
 * two position functions with points worked out by hand.
 */
#include "economy/items/IItemCatalog.h"
#include "economy/rewards/RewardPositions.h"
#include "economy/rewards/RewardTargetsService.h"
#include "gameplay/powerups/PowerUpType.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace Driftwood {
namespace {

TEST(RewardTargets, ItemsFallBackWhenTheirSceneHasGone) {
    TestEngine engine;
    RewardTargetsService targets;
    const auto targetOf = [&](Item item) { return targets.GetTargetForItem({.Item = item}).Get(); };
    const Item bomb{ItemType::PowerUps, PowerUpType::Bomb};
    // Nothing is registered yet, so there is no target to fall back on and the lookup throws.
    EXPECT_THROW(targetOf({ItemType::Currencies}), std::out_of_range);

    Node& map = engine.AddNode();
    Node& coins = map.AddChild();
    Node& lives = map.AddChild();
    Node& character = map.AddChild();
    targets.SetTarget(RewardTargetType::Currency, coins);
    targets.SetTarget(RewardTargetType::Energy, lives);
    targets.SetTarget(RewardTargetType::Character, character);
    EXPECT_EQ(targetOf({ItemType::Currencies}), &coins);
    EXPECT_EQ(targetOf({ItemType::DiscountedEnergy}), &lives);
    EXPECT_EQ(targetOf(bomb), &character);

    // The three targets are children of the map and go with it, so the service must not hand them
    // out any more.
    map.Destroy();
    Node& button = engine.AddNode();
    // Only the bomb has a button here, yet coins and lives are expected to land on it too.
    targets.SetPowerUpsLocation({{PowerUpType::Bomb, button}});
    for (const Item& item : {Item{ItemType::Currencies}, Item{ItemType::Energy}, bomb})
        EXPECT_EQ(targetOf(item), &button) << item.Name();
}

// Four points on the circle start at the right and go on by quarter turns; three on the arc run
// from the right over the top to the left, and a single one sits at the top.
TEST(RewardPositions, SpreadOnACircleOrOnAnArcAroundStraightUp) {
    const struct {
        std::vector<Vec2> Actual, Expected;
    } cases[] = {
        {CalculatePositionsInCircle(0, 10), {}},
        {CalculatePositionsInCircle(1, 10), {{0, 0}}},
        {CalculatePositionsInCircle(4, 10), {{10, 0}, {0, 10}, {-10, 0}, {0, -10}}},
        {CalculatePositionsInArc(1, 10, 2), {{0, 10}}},
        {CalculatePositionsInArc(3, 10, 2), {{10, 0}, {0, 10}, {-10, 0}}},
    };
    // Points are compared by their distance, since rounding can leave a tiny remainder where a
    // coordinate should be 0.
    for (const auto& [actual, expected] : cases) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_LT((actual[i] - expected[i]).Length(), 0.001f) << i;
    }
}

} // namespace
} // namespace Driftwood
