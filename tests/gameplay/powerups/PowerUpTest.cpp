#include "PowerUpLevel.h"

#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/powerups/IPowerUpModel.h"
#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "support/SeasonedPlayer.h"

namespace Driftwood {
namespace {

using enum PowerUpType;

constexpr const char* KBoard = "AAABBBCCCDDD";

TEST(PowerUps, TheModeFollowsTutorialSwitchAndStock) {
    Game game{SeasonedPlayer(0, R"({"Tutorial": {"TutorialProgress": {"5": false}},
                                    "PowerUpsSavegame": {"InventoryAmount": {"1": 5, "3": 2}}})")};
    game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
    game.Settle();
    const auto modes = [&] {
        std::vector<PowerUpMode> all;
        for (const auto& [type, model] : game.Resolve<IPowerUpModelPool>().PowerUps())
            all.push_back(model->Mode().Value());
        return all;
    };

    using enum PowerUpMode;
    EXPECT_THAT(modes(), testing::ElementsAre(AvailableForCoins, Undiscovered, AvailableForAd, Available));
    game.Resolve<IPowerUpsControlModel>().DisableAll();
    EXPECT_THAT(modes(), testing::ElementsAre(ForceDisabled, Undiscovered, ForceDisabled, ForceDisabled));
    EXPECT_FALSE(game.FindTarget("PowerUpBarView/_bombPowerUpButtonView"));
}

TEST(PowerUps, AClickIsRefusedWithNothingToActOnAndIgnoredWhileTilesFly) {
    PowerUpLevel level{KBoard};
    level.SetStock(Revert, 2);
    level.PressPowerUp("revert");
    level.Step(20);
    EXPECT_EQ(level.TextOf("ToasterMessageView/_text"), "Nothing we can do here now :)");

    level.TapTile(0);
    level.PressPowerUp("revert");
    level.Settle();
    EXPECT_EQ(level.Bar(), "A");
    EXPECT_EQ(level.Stock(Revert), 2);
}

TEST(PowerUps, CoinsBuyOneUseOrOpenTheShop) {
    PowerUpLevel level{KBoard};
    level.TapTiles({0, 3, 1});
    level.SetCoins(39);
    level.PressPowerUp("revert");
    level.Press("ShopPanelView/_closeButton");
    level.Settle();
    EXPECT_EQ(level.Bar(), "AAB");

    level.SetCoins(40);
    level.PressPowerUp("revert");
    level.Settle();
    EXPECT_EQ(level.Bar(), "AA") << "the last in the bar goes back, not the last one tapped";
    EXPECT_EQ(level.Coins(), 0);
    EXPECT_EQ(level.Stock(Revert), 0);
}

TEST(PowerUps, OnlyAWholeVideoBuysTheExtension) {
    constexpr const char* KButton = "PowerUpBarView/_matchBarExtension";
    PowerUpLevel level{KBoard};
    level.SetOnline(false);
    level.Press(KButton);
    level.Step(20);
    EXPECT_THAT(level.TextOf("ToasterMessageView/_text").value_or(""), testing::HasSubstr("internet"));

    level.SetOnline(true);
    level.Press(KButton);
    level.Press("VideoDialog/_closeButton");
    level.Step(60);
    EXPECT_EQ(level.Resolve<IMatchBarModel>().MaxSize(), 6);

    level.Press(KButton);
    level.WatchVideo();
    EXPECT_EQ(level.Resolve<IMatchBarModel>().MaxSize(), 7);
    EXPECT_EQ(level.Stock(MatchBarExtension), 0);
    EXPECT_FALSE(level.FindTarget(KButton));
}

TEST(PowerUps, ABombBoughtWithAVideoGoesOffOnceItHasBeenWatched) {
    PowerUpLevel level{KBoard};
    level.PressPowerUp("bomb");
    level.WatchVideo();
    level.Settle();
    EXPECT_EQ(level.Board(), "BBBCCCDDD");
    EXPECT_EQ(level.Stock(Bomb), 0);
}

TEST(PowerUps, RevertNeverBringsBackATileThatATapHasClearedMeanwhile) {
    for (const bool withOtherTile : {false, true}) {
        PowerUpLevel level{KBoard};
        level.SetStock(Revert, 1);
        if (withOtherTile) level.TapTile(0);
        level.TapTiles({3, 4});
        level.PressPowerUp("revert");
        level.TapTiles({5});
        EXPECT_EQ(level.Bar(), "");
        EXPECT_THAT(level.Board(), testing::UnorderedElementsAreArray(std::string{"AAACCCDDD"}));
    }
}

TEST(PowerUps, ShuffleDealsTheBoardAnewAndLeavesEveryTileTappable) {
    PowerUpLevel level{"AAABBBCCCDDDEEEFFF"};
    level.SetStock(Shuffle, 1);
    level.TapTiles({0});
    const std::string before = level.Board();
    level.PressPowerUp("shuffle");
    level.Settle();

    EXPECT_EQ(level.Bar(), "A");
    EXPECT_NE(level.Board(), before);
    EXPECT_THAT(level.Board(), testing::UnorderedElementsAreArray(before));
    for (const ITileModel* tile : level.BoardTiles()) EXPECT_TRUE(level.TapPointOf(*tile)) << tile->Id();
}

TEST(PowerUps, TheBombCompletesOneTriple) {
    const struct {
        const char* board;
        std::vector<int> tapsBefore;
        std::vector<int> tapsInFlight;
        const char* expectedBar;
        const char* expectedBoard;
    } cases[] = {
        {"AAABBBCCC", {}, {}, "", "BBBCCC"},        {"AAABBBCCC", {0, 1, 3}, {}, "B", "BBCCC"},
        {"AAABBBCCC", {3, 0, 1}, {}, "AA", "ACCC"}, {"aAABBBCCC", {1}, {}, "", "BBBCCC"},
        {"aaABBBCCC", {0, 1, 2}, {}, "", "BBBCCC"}, {"aaabbb", {}, {}, "", "bbb"},
        {"AAABBBCCC", {0}, {1}, "", "BBBCCC"},      {"AAABBBCCC", {0}, {1, 2}, "", "BBBCCC"},
    };
    for (const auto& [board, tapsBefore, tapsInFlight, expectedBar, expectedBoard] : cases) {
        SCOPED_TRACE(board + testing::PrintToString(tapsBefore) + testing::PrintToString(tapsInFlight));
        PowerUpLevel level{board};
        level.SetStock(Bomb, 2);
        for (const int id : tapsBefore) level.TapTile(id);
        level.Settle();
        level.PressPowerUp("bomb");
        for (const int id : tapsInFlight) level.TapTile(id);
        level.Settle();
        EXPECT_EQ(level.Bar(), expectedBar);
        EXPECT_EQ(level.Board(), expectedBoard);
        EXPECT_EQ(level.Stock(Bomb), 1);
    }
}

} // namespace
} // namespace Driftwood
