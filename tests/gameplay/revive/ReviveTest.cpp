/*
 * Fills the bar or sets off an explosion, then answers the revive panel by video, by coins or by
 * closing it. A revive takes the first tile out of the bar and lets play go on. The first costs 90
 * coins or a video, the second 150 coins, and a third loss is final.
 */
#include "gameplay/powerups/PowerUpLevel.h"

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* KPriceButton = "RevivePanelView/_reviveButton";
constexpr const char* KVideoButton = "RevivePanelView/_adButton";
// The first eight letters all differ, so tapping 0 to 5 fills the six places of the bar without a
// match.
constexpr const char* KBoard = "ABCDEFGHABCDEFGHABCDEFGH";

TEST(Revive, IsOfferedTwiceAndOnlyTheFirstForAVideo) {
    PowerUpLevel level{KBoard};
    level.SetCoins(150);
    level.TapTiles({0, 1, 2, 3, 4, 5});
    level.Press(KVideoButton);
    level.Press("VideoDialog/_closeButton");
    EXPECT_THAT(level.Panels(), ElementsAre("RevivePanelView"));

    level.Press(KVideoButton);
    level.WatchVideo();
    level.Settle();
    EXPECT_EQ(level.Bar(), "BCDEF");
    EXPECT_EQ(level.Coins(), 150);

    // The revive freed one place, so a single unmatched tile fills the bar again and brings the
    // second offer.
    level.TapTiles({6});
    EXPECT_FALSE(level.FindTarget(KVideoButton));
    level.Press(KPriceButton);
    level.Settle();
    EXPECT_EQ(level.Bar(), "CDEFG");
    EXPECT_EQ(level.Coins(), 0);

    level.TapTiles({7});
    level.StepUntil([&] { return level.IsOpen("LevelFailPanelView"); }, "the loss");
}

TEST(Revive, StandsWhileCoinsAreBoughtAndCanStillBeRefusedAfterTheShop) {
    PowerUpLevel level{KBoard};
    level.SetCoins(89);
    level.TapTiles({0, 1, 2, 3, 4, 5});
    level.Press(KPriceButton);
    level.Press("ShopCoinIapPackageView/_buyButton");
    level.Press("StoreDialog/_buyButton");
    level.Press("PurchaseCompletedPanelView/_continueButton");
    level.Press(KPriceButton);
    level.Settle();
    EXPECT_EQ(level.Bar(), "BCDEF");
    // Being one coin short of 90 leads to the shop, whose package adds 250. The revive has to be
    // pressed again to be paid for, which leaves 249.
    EXPECT_EQ(level.Coins(), 89 + 250 - 90);

    level.SetCoins(149);
    level.TapTiles({6});
    level.Press(KPriceButton);
    level.Press("ShopPanelView/_closeButton");
    level.Press("RevivePanelView/_closeButton");
    level.StepUntil([&] { return level.IsOpen("LevelFailPanelView"); }, "the loss");
    EXPECT_EQ(level.Coins(), 149);
}

// The digit takes no place in the count of tiles: 0 is the first A, 3 the first B and 6 the first
// C. The bar holds only two tiles at the loss, so it is not a full bar that ends the level. The
// revive removes the A, and the C then joins the B.
TEST(Revive, AfterAnExplosionLetsThePlayerTapAgain) {
    PowerUpLevel level{"A1AABBBCCC"};
    level.SetCoins(90);
    level.TapTiles({0, 3});
    EXPECT_THAT(level.TextOf("RevivePanelView/_headerText").value_or(""), HasSubstr("Kaboom"));
    level.Press(KPriceButton);
    level.Settle();
    level.TapTiles({6});
    EXPECT_EQ(level.Bar(), "BC");
    EXPECT_THAT(level.Panels(), testing::IsEmpty());
}

} // namespace
} // namespace Driftwood
