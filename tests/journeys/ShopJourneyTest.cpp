/*
 * Drives the coin shop, the lives shop and the offer panel by their buttons and checks what they
 * show, sell and pay. A purchase runs from a card through the store's dialog to the confirmation
 * panel, and the coins in the HUD count up only after that. Cards of one kind share a name and are
 * told apart by their index among those on screen, so the screen's size and the scrolling decide
 * which card an index means. Layout tests measure the cards' rectangles in the scene instead.
 */
#include "app/Contexts.h"
#include "economy/shop/cards/ShopIapPackageView.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/panels/IPanelManagementService.h"
#include "platform/device/store/LocalStore.h"
#include "platform/scene/Stage.h"
#include "support/SeasonedPlayer.h"

#include <gmock/gmock.h>

namespace Driftwood {

// Declared outside the unnamed namespace, as a declaration inside it would name a different type
// that no panel is registered for.
class ProgressionOfferPanelView;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* KCoinsButton = "HudCoinsView/_button";
constexpr const char* KCoinCard = "ShopCoinIapPackageView/_buyButton";
constexpr const char* KBundleCard = "ShopBundleIapPackageView/_buyButton";
constexpr const char* KLivesCard = "ShopEnergyIgpPackageView/_buyButton";
constexpr const char* KMoreOffers = "ShopMoreOffersButtonView/_button";
constexpr const char* KContinue = "PurchaseCompletedPanelView/_continueButton";
/// Started nine and a half hours before the game's clock.
constexpr const char* KRunningOffer =
    R"({"Iaps": {"ProgressionOffers": {"10": {"State": 1, "StartTime": "2030-01-01T02:30:00Z"}}}})";

std::vector<std::string> TextsOf(const Game& game, std::string_view name) {
    std::vector<std::string> values;
    for (const Driver::Text& text : game.Texts())
        if (text.Name == name) values.push_back(text.Value);
    return values;
}

// Throws if the HUD's coins aren't on screen. It also counts on digits without separators, since
// stoi would read a grouped "1 500" as 1.
int ShownCoins(const Game& game) {
    return std::stoi(game.TextOf("HudCoinsView/_coinsAmountText").value());
}

void PayAndConfirm(Game& game) {
    game.Press("StoreDialog/_buyButton");
    game.Press(KContinue);
    game.Settle();
}

/// The shop stands clear of the HUD, so only a tall screen gives it room for the whole selection at once.
GameSetup OnATallPhone(GameSetup setup) {
    setup.Options.Screen.Size = {540, 1260};
    return setup;
}

// A positive distance brings in what is further down the list. The drag is centred on 480, so 600
// pixels go from 780 to 180, and the frames after it let the list come to rest.
void Scroll(Game& game, float pixels) {
    game.Drag({200, 480 + pixels / 2}, {200, 480 - pixels / 2}, 20);
    game.Step(180);
}

struct CardOnScreen {
    Rect Whole;
    /// What the list lets be seen of it.
    Rect Shown;
};

/// In the order of the list, top down. The screen's y goes up.
std::vector<CardOnScreen> CardsOnScreen() {
    std::vector<CardOnScreen> cards;
    for (const PlacedNode& placed : Engine::Current().World().Arrange()) {
        // A card's view sits on the parent of the node that is drawn. Taking just the parent's
        // first child gives one entry for each card, however many parts it has.
        const Node& card = *placed.Source->Parent();
        // Its face comes first, and is as large as the card.
        if (!card.Get<ShopIapPackageView>() || card.Children().front().get() != placed.Source) continue;
        const Rect whole = placed.Where.LocalToScreen.BoundsOf(placed.Where.LocalRect);
        cards.push_back({whole, whole.Intersection(placed.Clip)});
    }
    std::ranges::sort(cards, std::ranges::greater{}, [](const CardOnScreen& card) { return card.Whole.Max.y; });
    return cards;
}

// A card wholly outside the list's clip may have an intersection that is turned inside out, which
// counts as height 0.
float Height(const Rect& rect) {
    return std::max(rect.Max.y - rect.Min.y, 0.0f);
}

TEST(Shop, ShowsEveryCoinPackageAndNoOfferWhileOffersAreLocked) {
    Game game{OnATallPhone(SeasonedPlayer(0, R"({"Tutorial": {"TutorialProgress": {"6": false}}})"))};
    game.Press(KCoinsButton);
    game.Settle();
    EXPECT_THAT(TextsOf(game, "ShopCoinIapPackageView/_coinAmount"),
                ElementsAre("250", "800", "1 500", "3 300", "7 500", "20 000"));
    EXPECT_FALSE(game.FindTarget(KBundleCard));
    EXPECT_FALSE(game.FindTarget(KMoreOffers));
}

TEST(Shop, OpensOnASelectionEachTimeAndScrollsToTheRest) {
    Game game{OnATallPhone(SeasonedPlayer())};
    // The second visit shows that the opened list isn't remembered: the shop is back to one bundle
    // and three coin packages.
    for (int visit = 0; visit < 2; ++visit) {
        game.Press(KCoinsButton);
        game.Settle();
        EXPECT_THAT(TextsOf(game, "ShopBundleIapPackageView/_powerUpBombAmount"), ElementsAre("8x"));
        EXPECT_EQ(TextsOf(game, "ShopCoinIapPackageView/_coinAmount").size(), 3);

        game.Press(KMoreOffers);
        game.Step(2);
        // The further offers have pushed the coin cards out of view. Index 5 is the sixth and last
        // of them.
        EXPECT_FALSE(game.FindTarget(KCoinCard));
        Scroll(game, 600);
        Scroll(game, 600);
        EXPECT_TRUE(game.FindTarget(KCoinCard, 5));
        EXPECT_FALSE(game.FindTarget(KMoreOffers));
        game.Press("ShopPanelView/_closeButton");
    }
}

TEST(Shop, ItsListEndsPartWayIntoACardWhereMoreLiesBelow) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{720, 960}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        GameSetup setup = SeasonedPlayer();
        setup.Options.Screen.Size = size;
        Game game{setup};
        game.Press(KCoinsButton);
        game.Settle();
        // Counts a card as cut when between a quarter and three quarters of it shows: 100 of 200
        // pixels do, 40 don't. A thinner strip could be missed, and a nearly whole card looks like
        // the end of the list.
        const auto cut = [](const CardOnScreen& card) {
            const float shown = Height(card.Shown) / Height(card.Whole);
            return shown > 0.25f && shown < 0.75f;
        };
        EXPECT_EQ(std::ranges::count_if(CardsOnScreen(), cut), 1);
    }
}

TEST(Shop, OpensEveryOfferAtTheTopOfTheList) {
    GameSetup setup = SeasonedPlayer();
    setup.Options.Screen.Size = {540, 960};
    Game game{setup};
    game.Press(KCoinsButton);
    game.Settle();
    // Taken before any scrolling, as the place where the first card must be again once the list
    // has been extended.
    const float top = CardsOnScreen().front().Whole.Max.y;
    // Stops as soon as the button is in reach; on this screen it may lie below the visible part.
    for (int drag = 0; drag < 5 && !game.FindTarget(KMoreOffers); ++drag) Scroll(game, 400);
    game.Press(KMoreOffers);
    game.Settle();
    EXPECT_EQ(CardsOnScreen().front().Whole.Max.y, top);
    EXPECT_TRUE(game.FindTarget(KBundleCard, 0));
}

TEST(Shop, ABundleCardShowsTheUnlimitedLivesThatItPays) {
    Game game{OnATallPhone(SeasonedPlayer())};
    game.Press(KCoinsButton);
    game.Press(KMoreOffers);
    game.Step(2);
    EXPECT_THAT(TextsOf(game, "ShopBundleIapPackageView/_bannerText"),
                ElementsAre("Popular", testing::AllOf(testing::HasSubstr("007_icon_energy_infinite"),
                                                      testing::EndsWith("120 min"))));
}

TEST(Shop, SellsEveryPackageAndCountsItUpOnlyAfterTheConfirmation) {
    Game game{OnATallPhone(SeasonedPlayer())};
    const struct {
        const char* Card;
        size_t Index;
        int Coins;
    } products[] = {{KBundleCard, 0, 1000}, {KBundleCard, 1, 2500}, {KBundleCard, 2, 6000},
                    {KCoinCard, 0, 250},    {KCoinCard, 1, 800},    {KCoinCard, 2, 1500},
                    {KCoinCard, 3, 3300},   {KCoinCard, 4, 7500},   {KCoinCard, 5, 20000}};
    int total = 0;
    for (const auto& [card, index, coins] : products) {
        game.Press(KCoinsButton);
        game.Press(KMoreOffers);
        // Coin cards are scrolled until the sixth can be tapped, so that all six are on screen and
        // the index means the same card as in the table. Bundles are at the top and need small
        // nudges at most.
        for (int drag = 0; drag < 3 && !game.FindTarget(card, card == KCoinCard ? 5 : index); ++drag)
            Scroll(game, card == KCoinCard ? 600 : 40);
        game.Press(card, index);
        game.Press("StoreDialog/_buyButton");
        game.StepUntil([&] { return game.FindTarget(KContinue).has_value(); }, "the confirmation");
        EXPECT_THAT(game.Panels(), ElementsAre("PurchaseCompletedPanelView"));
        // The HUD must still show the old total while the confirmation is open. After the first
        // two bundles that is 3500, and the third makes it 9500 once it is confirmed.
        EXPECT_EQ(ShownCoins(game), total);

        // Alternates between the two ways out of the confirmation, as closing it must pay just
        // like continuing.
        game.Press(index % 2 ? KContinue : "PurchaseCompletedPanelView/_closeButton");
        game.Step(360);
        total += coins;
        EXPECT_EQ(ShownCoins(game), total) << card << index;
    }
    EXPECT_EQ(game.SaveData()["PowerUpsSavegame"]["InventoryAmount"]["2"], 31);
}

TEST(Shop, ABuyClickBeforeTheStoreIsReadyIsLoggedAndTheGameGoesOn) {
    Game game{SeasonedPlayer()};
    game.Quit();
    // Starting in steps leaves a moment in which the store exists but the first scene hasn't been
    // entered, so its failure can be set before the shop is used.
    game.Start();
    game.StepUntil([&] { return game.TryResolve<LocalStore>() != nullptr; }, "the store");
    game.Resolve<LocalStore>().SetFailure(PurchaseFailureReason::Unknown);
    game.EnterFirstScene();
    game.Press(KCoinsButton);
    game.Press(KCoinCard);
    EXPECT_THAT(game.TakeErrors(), testing::Contains(testing::HasSubstr("Iap not initialized yet")));
    game.Press("ShopPanelView/_closeButton");
    game.Settle();
    EXPECT_THAT(game.Panels(), IsEmpty());
}

TEST(Shop, PurchasesThatArriveTogetherAreConfirmedOneAfterTheOther) {
    Game game{SeasonedPlayer()};
    // No frame passes between the two purchases. Item 1 turns up as coins and item 2 as lives.
    for (const ItemDto line : {ItemDto{1, 250}, ItemDto{2, 5}})
        game.Resolve<ITransactionProcessor>().Process(TransactionData::Iap({}, {line}));
    game.Press(KContinue);
    game.Step(120);
    EXPECT_EQ(ShownCoins(game), 250);
    // Only the first purchase has been counted up; the lives wait for their own confirmation. They
    // may then exceed the maximum, giving 65 of 60.
    EXPECT_EQ(game.TextOf("HudEnergyView/_energyText"), "60/60");
    game.Press(KContinue);
    game.Step(120);
    EXPECT_EQ(game.TextOf("HudEnergyView/_energyText"), "65/60");
    EXPECT_THAT(game.Panels(), IsEmpty());
}

TEST(Shop, TheLivesShopLeadsThroughTheCoinShopAndBack) {
    // With 49 coins the lives are too dear, so their card opens the coin shop. Closing that, or
    // paying there, must lead back to the lives panel.
    Game game{SeasonedPlayer(49)};
    game.Press("HudEnergyView/_button");
    game.Press(KLivesCard);
    game.Press("ShopPanelView/_closeButton");
    game.Press(KLivesCard);
    game.Press(KCoinCard);
    PayAndConfirm(game);
    EXPECT_THAT(game.Panels(), ElementsAre("ShopEnergyPanelView"));
    EXPECT_EQ(game.TextOf("ShopEnergyPanelView/_livesTimeText"), "Full");

    game.Press(KLivesCard);
    game.Step(180);
    EXPECT_THAT(game.Panels(), IsEmpty());
    // The coins bought less the price of the lives make 200, which takes 49 to 249. The lives were
    // full at 60 and still rise by 15.
    EXPECT_EQ(ShownCoins(game), 249);
    EXPECT_EQ(game.TextOf("HudEnergyView/_energyText"), "75/60");
}

TEST(Shop, TheOfferPanelShowsOnlyARunningOfferAndSellsItOnce) {
    Game game{SeasonedPlayer()};
    const auto openOffer = [&] {
        game.Resolve<IPanelManagementService>().Open<ProgressionOfferPanelView>();
        game.Settle();
    };
    openOffer();
    // Without a running offer, opening the panel leaves nothing on screen.
    EXPECT_THAT(game.Panels(), IsEmpty());

    game.Quit();
    game.PatchSaveData(KRunningOffer);
    game.Launch();
    openOffer();
    // The offer began at 02:30 and the clock starts at 12:00, so nine and a half hours of its day
    // are gone. The seconds are left out, as a few frames have passed.
    EXPECT_THAT(game.TextOf("ShopBundleIapPackageView/_timerText").value(), testing::StartsWith("Ends in 14:29:"));
    game.Press("ProgressionOfferPanelView/_closeButton");
    game.Settle();
    // Closing the panel must not use the offer up, whereas buying it must, as the last opening
    // shows.
    openOffer();
    game.Press(KBundleCard);
    PayAndConfirm(game);
    openOffer();
    EXPECT_THAT(game.Panels(), IsEmpty());
    EXPECT_EQ(game.SaveData()["Currencies"]["Currencies"]["0"], 1200);
}

TEST(Shop, TheOfferPanelKeepsNothingOfItsEarlierOpenings) {
    Game game{SeasonedPlayer(0, KRunningOffer)};
    const Container& savegame = Contexts::Instance().Savegame->GetContainer();
    const auto openAndClose = [&] {
        game.Resolve<IPanelManagementService>().Open<ProgressionOfferPanelView>();
        game.Press("ProgressionOfferPanelView/_closeButton");
        game.Settle();
    };
    openAndClose();
    // Measured after one opening, so that objects made once and kept are part of the baseline.
    // Twenty more openings must not add a single one.
    const size_t owned = savegame.ObjectCount();
    for (int opening = 0; opening < 20; ++opening) openAndClose();
    EXPECT_EQ(savegame.ObjectCount(), owned);
}

} // namespace
} // namespace Driftwood
