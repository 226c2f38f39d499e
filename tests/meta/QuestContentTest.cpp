/*
 * Holds the quest, level, tutorial, shop, power-up and map configs against each other, so that a
 * change to one of them can't break a rule that another relies on. The fixture opens the shared
 * configs anew for each test, and LevelOf turns a tutorial into a level number that quests can be
 * compared with. The last test goes the other way: it swaps single values in a config and expects
 * a refusal that names the broken rule.
 */
#include "economy/items/ItemCatalog.h"
#include "economy/shop/ShopConfig.h"
#include "gameplay/level/LevelsConfig.h"
#include "gameplay/powerups/PowerUpType.h"
#include "gameplay/powerups/PowerUpsConfig.h"
#include "meta/map/SagaMapLayout.h"
#include "meta/quests/QuestsConfig.h"
#include "support/Refusal.h"
#include "tutorials/pages/TutorialConfig.h"

#include <set>

namespace Driftwood {
namespace {

using testing::HasSubstr;

class QuestContent : public testing::Test {
protected:
    // Relies on the level id being known, which TutorialConfig demands when it is built: the last
    // test has it refuse the id "nowhere".
    int LevelOf(const TutorialSettings& tutorial) const { return _levels.LevelIdToLevelNumber().At(tutorial.LevelId); }

    // Members are built in this order, and the order matters: the engine comes before the first
    // config is opened, the tutorials need the levels, and the quests need the items.
    TestEngine _engine;
    const ItemCatalog _items{ConfigReader::Open("item_catalog")};
    const LevelsConfig _levels{ConfigReader::Open("levels")};
    const TutorialConfig _tutorials{ConfigReader::Open("tutorials"), _levels};
    const QuestsConfig _quests{ConfigReader::Open("quests"), _items};
};

TEST_F(QuestContent, EveryGoalCanBeCollectedByItsTargetLevelAndAwayFromTheTutorials) {
    std::set<int> tutorialLevels;
    for (const auto& [id, tutorial] : _tutorials.Tutorials())
        if (tutorial.Type == TutorialType::LevelTutorial) tutorialLevels.insert(LevelOf(tutorial));

    for (const auto& [id, quest] : _quests.Quests()) {
        SCOPED_TRACE(id);
        // Strictly less: with 40 levels the highest target that passes is 39.
        EXPECT_LT(quest.ReachLevelNumber, _levels.LevelCount());
        for (const QuestResourcesNeeded& goal : quest.ResourcesNeeded) {
            // Summed per goal over its levels. The first quest asks for 8 and its levels hold 1 +
            // 1 + 2 + 2 + 2 + 2 = 10, so a player may miss two.
            int capacity = 0;
            for (const QuestResourceLevelMapping& drop : goal.QuestResourceLevelMappings) {
                EXPECT_LE(drop.Level, quest.ReachLevelNumber);
                EXPECT_FALSE(tutorialLevels.contains(drop.Level)) << drop.Level;
                capacity += drop.Capacity;
            }
            EXPECT_GE(capacity, goal.Amount);
        }
    }
}

TEST_F(QuestContent, NoQuestGivesAPowerUpThatItsTutorialWouldTakeAway) {
    for (const auto& [id, quest] : _quests.Quests())
        for (const ItemDto& reward : quest.Rewards) {
            const Item& item = _items.GetItem(reward.Id).Item;
            if (item.ItemType != ItemType::PowerUps) continue;
            const TutorialId tutorial = ToTutorialId(item.PowerUpType);
            // The tutorial may sit in the quest's target level itself, but not in a later one.
            EXPECT_LE(LevelOf(_tutorials.GetTutorialSettings(tutorial)), quest.ReachLevelNumber) << id;
        }
}

TEST_F(QuestContent, OffersWaitForEveryPowerUpsTutorialAndAPowerUpIsPaidOutSingly) {
    const ShopConfig shop{ConfigReader::Open("shop")};
    const PowerUpsConfig powerUps{ConfigReader::Open("power_ups"), _items};
    const int offersLevel = LevelOf(_tutorials.GetTutorialSettings(shop.UnlockOffersAfterTutorialId()));
    for (const auto& [type, powerUp] : powerUps.PowerUps()) {
        EXPECT_LE(LevelOf(_tutorials.GetTutorialSettings(ToTutorialId(type))), offersLevel);
        // Exactly one line with an amount of 1: a second line fails as much as a larger amount
        // does.
        EXPECT_THAT(powerUp.DefaultPayout, testing::ElementsAre(testing::Field(&ItemDto::Amount, 1)));
    }
}

TEST_F(QuestContent, TheMapHasNoNodeWithoutALevel) {
    const SagaMapLayout map{ConfigReader::Open("saga_map_layout"), _levels, _quests};
    size_t nodes = 0;
    for (const SagaMapLayout::Chapter& chapter : map.Chapters) nodes += chapter.Levels.size();
    // Equality catches both a node too many and a level that got no node.
    EXPECT_EQ(nodes, _levels.LevelCount());
}

TEST_F(QuestContent, TheFirstQuestIsTheOneThatMigratedSavegamesHold) {
    const auto& goals = _quests.Quests().At(0).ResourcesNeeded;
    // Stops the test here if the count is wrong, because the lines below index the first goal.
    ASSERT_EQ(goals.size(), 1);
    EXPECT_EQ(goals[0].QuestItemType, QuestItemType::Banana);
    EXPECT_EQ(goals[0].Amount, 8);
    std::vector<std::pair<int, int>> stash;
    for (const auto& drop : goals[0].QuestResourceLevelMappings) stash.emplace_back(drop.Level, drop.Capacity);
    // Compares pairs of level and capacity in their order, so even a reordering of the config
    // fails.
    EXPECT_EQ(stash, (std::vector<std::pair<int, int>>{{3, 1}, {5, 1}, {6, 2}, {8, 2}, {11, 2}, {12, 2}}));
}

TEST_F(QuestContent, QuestsAndTutorialsThatBreakARuleAreRefused) {
    // The pointer counts from 0, so "/_quests/1" is the second quest. Whether a value breaks a
    // rule depends on its neighbours in the config: the id 0 is refused because the first quest
    // has it.
    const auto quests = [this](const char* pointer, const char* value) {
        return Refusal<QuestsConfig>("quests", pointer, value, _items);
    };
    EXPECT_THAT(quests("/_quests/1/_id", "0"), HasSubstr("unique ids"));
    EXPECT_THAT(quests("/_quests/1/_reachLevelNumber", "35"), HasSubstr("rise with the target levels"));
    EXPECT_THAT(quests("/_quests/1/_resourcesNeeded/1/_questItemType", "1"), HasSubstr("each kind only once"));
    EXPECT_THAT(quests("/_quests/1/_resourcesNeeded/1/_questResourceLevelMappings/0/_level", "16"),
                HasSubstr("each level only once"));

    const auto tutorials = [this](const char* pointer, const char* value) {
        return Refusal<TutorialConfig>("tutorials", pointer, value, _levels);
    };
    EXPECT_THAT(tutorials("/_tutorials/1/_id", "1"), HasSubstr("each tutorial only once"));
    // The value is JSON text, so a string needs its own quotes, which the raw literal keeps.
    EXPECT_THAT(tutorials("/_tutorials/1/_levelId", R"("nowhere")"), HasSubstr("the id of a level"));
    EXPECT_THAT(tutorials("/_tutorials/1/_pages/0/_steps", "[]"), HasSubstr("at least one step"));
    // The config has no tutorial under this id, and the lookup throws with its name instead of
    // returning a default.
    EXPECT_THAT([this] { _tutorials.GetTutorialSettings(TutorialId::StarProgressReward); },
                testing::ThrowsMessage<std::out_of_range>(HasSubstr("[StarProgressReward]")));
}

} // namespace
} // namespace Driftwood
