/*
 * Checks the chests of the star track against the levels and tutorials, then checks that a track
 * with a broken order or an empty part is refused. Both tests build the configs from the same
 * sources as the game's own names for them, items first, since the track takes the catalog.
 */
#include "meta/starprogress/StarProgressConfig.h"
#include "economy/items/ItemCatalog.h"
#include "gameplay/level/LevelsConfig.h"
#include "gameplay/powerups/PowerUpType.h"
#include "support/Refusal.h"
#include "tutorials/pages/TutorialConfig.h"

#include <gmock/gmock.h>

namespace Driftwood {
namespace {

TEST(StarChests, CanAllBeReachedAndGiveNoPowerUpThatItsTutorialWouldTakeAway) {
    constexpr int KStarsPerLevel = 3;
    TestEngine engine;
    const ItemCatalog items{ConfigReader::Open("item_catalog")};
    const LevelsConfig levels{ConfigReader::Open("levels")};
    const TutorialConfig tutorials{ConfigReader::Open("tutorials"), levels};
    const StarProgressConfig track{ConfigReader::Open("star_progress"), items};

    for (const auto& [stars, payout] : track.PayoutItemMappings()) {
        // The most stars a player can own: with 40 levels, a chest at 120 can still be opened and
        // one at 121 can't.
        EXPECT_LE(stars, levels.LevelCount() * KStarsPerLevel);
        for (const ItemDto& line : payout) {
            const Item& item = items.GetItem(line.Id).Item;
            if (item.ItemType != ItemType::PowerUps) continue;
            const std::string& taughtIn = tutorials.GetTutorialSettings(ToTutorialId(item.PowerUpType)).LevelId;
            // Before a tutorial in level 5 a player can have at most (5 - 1) * 3 = 12 stars, so a
            // chest with that power-up must ask for 13 or more.
            EXPECT_GT(stars, (levels.LevelIdToLevelNumber().At(taughtIn) - 1) * KStarsPerLevel) << item.Name();
        }
    }
}

TEST(StarChests, AreRefusedOutOfOrderOrEmpty) {
    TestEngine engine;
    const ItemCatalog items{ConfigReader::Open("item_catalog")};
    const struct {
        const char *Pointer, *Value, *Reason;
    } cases[] = {
        {"/_progressRewards/1/StarsCount", "5", "more stars than the chest before"},
        {"/_progressRewards/0/Payout", "[]", "at least one item"},
        {"/_progressRewards", "[]", "at least one chest"},
    };
    for (const auto& [pointer, value, reason] : cases)
        EXPECT_THAT(Refusal<StarProgressConfig>("star_progress", pointer, value, items), testing::HasSubstr(reason));
}

} // namespace
} // namespace Driftwood
