/*
 * Plays purchase journeys end to end by pressing controls by name, then reads the outcome from the
 * open panels, the save data and the resolved models. A journey starts from a prepared save and
 * enters a level or opens the map. It then passes through a shop or an offer and checks where the
 * player ends up. Presses depend on the panel that the press before them brought up, so their
 * order is part of each test.
 */
#include "gameplay/matchbar/IMatchBarModel.h"
#include "support/LevelPlayer.h"
#include "support/MainRoad.h"

#include <gmock/gmock.h>

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Covers the whole store leg: the package's button, the store's own dialog, then the completion
// panel. The final Settle lets the closing panels finish, so a caller can read Panels() straight
// away.
void PayAndConfirm(Game& game, std::string_view buyButton) {
    game.Press(buyButton);
    game.Press("StoreDialog/_buyButton");
    game.Press("PurchaseCompletedPanelView/_continueButton");
    game.Settle();
}

TEST(ShopRoads, APurchaseLeavesTheReviveOfferStanding) {
    Game game{OnLevelEleven(60)};
    Start(game, 11);
    FillMatchBar(game);
    game.Press("RevivePanelView/_reviveButton");
    // The shop is first left without buying, so the offer has to survive a refusal as well as a
    // purchase.
    game.Press("ShopPanelView/_closeButton");
    game.Press("RevivePanelView/_reviveButton");
    PayAndConfirm(game, "ShopCoinIapPackageView/_buyButton");
    EXPECT_THAT(game.Panels(), ElementsAre("RevivePanelView"));

    game.Press("RevivePanelView/_reviveButton");
    game.Step(180);
    EXPECT_THAT(game.Panels(), IsEmpty());
    EXPECT_FALSE(game.Resolve<IMatchBarModel>().IsFull());
    // The saved balance takes in both the coins bought and the price of the revive. The shuffle
    // test below starts alike and ends on 190, so the revive costs 30 more than a shuffle.
    EXPECT_EQ(game.SaveData()["Currencies"]["Currencies"]["0"], 160);
}

TEST(ShopRoads, ARetryWithoutLivesOrCoinsGoesThroughBothShopsAndBack) {
    Game game{OnLevelEleven(5)};
    Start(game, 11);
    LoseLevel(game);
    game.Press("LevelFailPanelView/_restartButton");
    game.Press("ShopEnergyIgpPackageView/_buyButton");
    PayAndConfirm(game, "ShopCoinIapPackageView/_buyButton");
    // The first press on this button only led to the coin shop. The lives are bought by pressing
    // it again once the coins are there.
    game.Press("ShopEnergyIgpPackageView/_buyButton");
    game.Settle();
    EXPECT_THAT(game.Panels(), ElementsAre("LevelFailPanelView"));
    PressAndAwait(game, "LevelFailPanelView/_restartButton", "Gameplay");
    EXPECT_EQ(Lives(game), 10);
}

TEST(ShopRoads, APowerUpWithoutCoinsOpensTheShopAndTheLevelGoesOn) {
    Game game{OnLevelEleven(60)};
    Start(game, 11);
    game.Press("PowerUpBarView/_shufflePowerUpButtonView");
    PayAndConfirm(game, "ShopCoinIapPackageView/_buyButton");
    // Paying does not carry out the shuffle that was asked for, so the button is pressed a second
    // time.
    game.Press("PowerUpBarView/_shufflePowerUpButtonView");
    game.Settle();
    EXPECT_THAT(game.Panels(), IsEmpty());
    EXPECT_EQ(game.SaveData()["Currencies"]["Currencies"]["0"], 190);
}

TEST(ShopRoads, ThePermanentExtensionGivesSevenSlotsFromTheNextLevelOn) {
    Game game{SeasonedPlayer()};
    game.Press("SagaMapLevelView/2");
    PayAndConfirm(game, "LevelInfoPanelView/_permanentExtensionBuyButton");
    EXPECT_THAT(game.Panels(), IsEmpty());
    Start(game, 2);
    EXPECT_EQ(game.Resolve<IMatchBarModel>().MaxSize(), 7);
}

TEST(ShopRoads, TheOfferPopsUpAfterAWinCountsDownAcrossARestartAndEndsAfterADay) {
    Game game{SeasonedPlayer(0, R"({"Progress": {"CurrentLevel": 3, "HighestCompletedLevel": 2}})")};
    const auto timer = [&] { return game.TextOf("ShopBundleIapPackageView/_timerText").value_or("none"); };
    Start(game, 3);
    WinLevel(game);
    game.Press("LevelWinPanelView/_continueButton");
    game.StepUntil([&] { return game.FindTarget("ProgressionOfferPanelView/_closeButton").has_value(); }, "the offer");
    EXPECT_THAT(timer(), testing::StartsWith("Ends in 23:59:"));

    game.Background(10 * 3600);
    game.Restart();
    game.Press("HudCoinsView/_button");
    game.Settle();
    // Ten hours off 23:59 leave 13:59, and the 14 hours that follow exceed the rest. Only hours
    // and minutes are compared, because the seconds depend on the frames already run.
    EXPECT_THAT(timer(), testing::StartsWith("Ends in 13:59:"));
    game.Background(14 * 3600);
    game.Step(2);
    EXPECT_EQ(timer(), "none");
}

} // namespace
} // namespace Driftwood
