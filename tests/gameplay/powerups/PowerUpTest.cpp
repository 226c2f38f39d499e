/*
 * Drives the power-ups of a level through the buttons a player would press, then checks the bar,
 * the board, the stock and the coins. Apart from the first test, which reads modes straight from
 * the models, a PowerUpLevel is built from a string of letters, given stock or coins where needed,
 * and tapped into position before a power-up is pressed. Tiles are tapped by their place in that
 * string, counted from 0. Whether a test settles before the next press decides if the power-up
 * meets resting tiles or flying ones, so those calls are part of what is tested.
 */
#include "PowerUpLevel.h"

#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/powerups/IPowerUpModel.h"
#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/TileView.h"
#include "support/SeasonedPlayer.h"

namespace Driftwood {
namespace {

using enum PowerUpType;

constexpr const char* KBoard = "AAABBBCCCDDD";

// The expected modes stand in the order the pool hands out its models. The unfinished tutorial in
// the save keeps one power-up Undiscovered, and it stays so through DisableAll, while the other
// three turn to ForceDisabled whether they were stocked or for sale.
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

    // There is no settling between the tap and the press, so the tile is still on its way to the
    // bar. The press must neither send it back nor use up one of the two in stock.
    level.TapTile(0);
    level.PressPowerUp("revert");
    level.Settle();
    EXPECT_EQ(level.Bar(), "A");
    EXPECT_EQ(level.Stock(Revert), 2);
}

// Tapping 0, 3 and 1 takes an A, a B and an A, which the bar groups as AAB. One coin short, the
// press opens the shop, and closing it must leave bar and board as they were. At the exact price
// the power-up acts at once: coins end at 0 and nothing is added to the stock.
TEST(PowerUps, CoinsBuyOneUseOrOpenTheShop) {
    const struct {
        const char* name;
        int price;
        const char* expectedBar;
        /// In any order.
        std::string expectedBoard;
        bool dealtAnew;
    } cases[] = {
        // The last in the bar goes back, not the last one tapped.
        {"revert", 40, "AA", "ABBBCCCDDDEEEFFF", false},
        {"shuffle", 60, "AAB", "ABBCCCDDDEEEFFF", true},
    };
    for (const auto& [name, price, expectedBar, expectedBoard, dealtAnew] : cases) {
        SCOPED_TRACE(name);
        PowerUpLevel level{"AAABBBCCCDDDEEEFFF"};
        level.TapTiles({0, 3, 1});
        const std::string board = level.Board();
        level.SetCoins(price - 1);
        level.PressPowerUp(name);
        level.Press("ShopPanelView/_closeButton");
        level.Settle();
        EXPECT_EQ(level.Bar(), "AAB");
        EXPECT_EQ(level.Board(), board);

        level.SetCoins(price);
        level.PressPowerUp(name);
        level.Settle();
        EXPECT_EQ(level.Bar(), expectedBar);
        EXPECT_THAT(level.Board(), testing::UnorderedElementsAreArray(expectedBoard));
        // The letters alone cannot tell a shuffled board from an untouched one, so the order is
        // compared as well.
        if (dealtAnew) EXPECT_NE(level.Board(), board);
        EXPECT_EQ(level.Coins(), 0);
        for (const PowerUpType any : {Revert, Shuffle, Bomb, MatchBarExtension}) EXPECT_EQ(level.Stock(any), 0);
    }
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
    // Gives a reward that arrives late a full second to show itself before the bar is found still
    // at six.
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

// The third B is tapped while the revert is still under way, so B, B and B match and leave the bar
// first. Alone, they leave the revert nothing to bring back. With an A tapped earlier, the bar
// holds just that A after the match, and the A is what goes back. Both runs therefore end with an
// empty bar and the same nine letters on the board.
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
    // A new deal may stack tiles differently, so each one left on the board must still offer a
    // point where a tap reaches it.
    for (const ITileModel* tile : level.BoardTiles()) EXPECT_TRUE(level.TapPointOf(*tile)) << tile->Id();
}

TEST(PowerUps, ShuffleDealsAgainAsSoonAsItsLastSweepHasClearedTheBoard) {
    PowerUpLevel level{"AAABBBCCCDDDEEEFFF"};
    level.SetStock(Shuffle, 1);
    const auto& views = level.Resolve<ITileViewPool>().SpawnedViews();
    const auto boardShown = [&] {
        return std::ranges::any_of(level.BoardTiles(),
                                   [&](const ITileModel* tile) { return views.at(tile)->Visible(); });
    };
    level.PressPowerUp("shuffle");
    level.StepUntil([&] { return !boardShown(); }, "the last sweep");
    int emptyFrames = 0;
    // The cap of 60 frames ends the loop if no tile ever shows again, so that the check below
    // fails instead of the test hanging.
    for (; !boardShown() && emptyFrames < 60; ++emptyFrames) level.Step();
    // The new deal flies in on the frame after the sweep, or the one after that.
    EXPECT_LE(emptyFrames, 2);
}

TEST(PowerUps, TheBombButtonBouncesAfterFiveIdleSecondsOnceATurnHasBeenTaken) {
    PowerUpLevel level{KBoard};
    const auto heightOf = [&](const std::string& name) { return level.FindTarget("PowerUpBarView/_" + name)->y; };
    const float bombAtRest = heightOf("bombPowerUpButtonView");
    const float revertAtRest = heightOf("revertPowerUpButtonView");
    // Steps frame by frame, 60 to the second, and returns the time at which the bomb button first
    // leaves its resting height, or -1 if it stays put. The revert button is checked on each frame
    // as well, since a bounce of the whole bar would also move the bomb.
    const auto secondsUntilTheBombMoves = [&](double seconds) {
        for (int frame = 1; frame <= seconds * 60; ++frame) {
            level.Step();
            EXPECT_EQ(heightOf("revertPowerUpButtonView"), revertAtRest);
            if (heightOf("bombPowerUpButtonView") != bombAtRest) return frame / 60.0;
        }
        return -1.0;
    };
    EXPECT_EQ(secondsUntilTheBombMoves(12), -1) << "no bounce before the first turn";

    level.TapTile(0);
    EXPECT_NEAR(secondsUntilTheBombMoves(6), 5, 0.1);
    level.Step(30);
    EXPECT_EQ(heightOf("bombPowerUpButtonView"), bombAtRest);
    // By now about four and a half seconds have passed since the bounce. If the tap did not
    // restart the wait, a next bounce five seconds after the last would come about half a second
    // later, not five.
    level.Step(4 * 60);
    level.TapTile(1);
    EXPECT_NEAR(secondsUntilTheBombMoves(6), 5, 0.1) << "a turn puts the next bounce off";
}

// The first letter in the bar decides which triple is completed, even if another is nearer to
// done. After taps 3, 0 and 1 the bar is BAA, so the bomb fetches the two missing Bs and leaves
// AA. With an empty bar the first triple of the board goes. Tiles tapped while the bomb is at work
// count towards its triple, so no second triple is cleared, and one of the two bombs is spent in
// each case.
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
