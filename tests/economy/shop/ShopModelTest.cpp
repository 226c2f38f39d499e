/*
 * Checks which packages the shop shows, when the progression offer runs, and how lives are sold
 * for coins. What is visible depends on the expanded state, the tutorials done, the products
 * bought and the running offer. The tests change these through the models of a running game and
 * read the packages again. No store purchase is made: products are just counted as bought.
 */
#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/iap/IIapPersistence.h"
#include "economy/shop/IIgpModel.h"
#include "economy/shop/IShopModel.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "support/Game.h"
#include "tutorials/progress/ITutorialPersistence.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

using testing::ElementsAre;

class ShopModels : public testing::Test {
protected:
    IShopModel& Shop() { return _game.Resolve<IShopModel>(); }
    // The tests work with the first progression offer, so the catalogue must hold at least one.
    IProgressionOfferModel& Offer() { return *Shop().ProgressionOfferPackages().front(); }
    bool OfferRuns() { return Offer().AvailableForPurchase().Value(); }
    // An offer whose state was never saved reads as 0.
    int SavedOfferState() { return _game.SaveData().value("/Iaps/ProgressionOffers/10/State"_json_pointer, 0); }

    void UnlockOffers() { _game.Resolve<ITutorialPersistence>().CompleteTutorial(TutorialId::ExtendMatchBarPowerUp); }
    void CountAsBought(const char* storeId) { _game.Resolve<IIapPersistence>().AddPurchasedIap(storeId); }
    void WinLevel() { _game.Resolve<ILevelProgressModel>().LevelComplete({.LevelNumber = 1}); }

    /// The catalogue ids of the visible packages.
    std::vector<int> Visible() {
        std::vector<int> ids;
        const auto collect = [&](const auto& packages) {
            for (const IIapPackageModel* package : packages)
                if (package->Visible().Value()) ids.push_back(package->BaseDefinition().Id);
        };
        // The order of these four calls is part of the result, as the tests compare the ids in
        // order.
        collect(Shop().CoinIapPackages());
        collect(Shop().BundleIapPackages());
        collect(Shop().ProgressionOfferPackages());
        collect(Shop().OtherOffers());
        return ids;
    }

    Game _game;
};

TEST_F(ShopModels, TheMinimizedShopShowsTheBestOfferThatIsAvailable) {
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3));
    UnlockOffers();
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3, 8));
    // While the offer with id 10 runs, it takes the place of 8; once it is bought, 8 comes back.
    dynamic_cast<ICheatProgressionOfferModel&>(Offer()).StartOffer();
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3, 10));
    CountAsBought("offer_castaway");
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3, 8));
}

TEST_F(ShopModels, TheExpandedShopShowsAllThatCanStillBeBought) {
    Shop().Expanded().SetValue(true);
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3, 4, 5, 6));
    UnlockOffers();
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 11));
    // Coins and bundles can be bought again and stay. Only the permanent extension, id 11,
    // disappears.
    for (const char* storeId : {"coins_1", "bundle_captain", "permanent_extension"}) CountAsBought(storeId);
    EXPECT_THAT(Visible(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(ShopModels, TheOfferStartsAtTheFirstWinAfterTheUnlockWithAPowerUpRunOut) {
    // A win before the unlock must not count afterwards, so unlocking alone starts nothing.
    WinLevel();
    UnlockOffers();
    EXPECT_FALSE(OfferRuns());

    auto& stock = _game.Resolve<IPowerUpsPersistence>();
    // With one of each in stock, only the extension is missing, and that is not enough to start
    // the offer.
    for (const auto type : {PowerUpType::Revert, PowerUpType::Shuffle, PowerUpType::Bomb}) stock.AddPowerUps(type, 1);
    WinLevel();
    EXPECT_FALSE(OfferRuns()) << "the extension doesn't count";

    // The bomb is now used up, but the offer still waits for the next win.
    stock.SubtractPowerUp(PowerUpType::Bomb);
    WinLevel();
    EXPECT_TRUE(OfferRuns());
}

TEST_F(ShopModels, TheOfferLastsOneDayAcrossRestartsAndNeverComesBack) {
    constexpr double KHour = 3600;
    UnlockOffers();
    // A new player has none of these power-ups, so this win starts the offer.
    WinLevel();
    _game.Background(10 * KHour);
    // Another win while the offer runs must not begin a new day: 24 hours less 10 leave 14.
    WinLevel();
    _game.Restart();
    EXPECT_TRUE(OfferRuns());
    EXPECT_NEAR(Offer().SecondsLeft().Value(), 14 * KHour, 5);

    _game.Quit();
    // Time goes on while no game is running. 30 hours have passed since the start, so the offer
    // ends at the launch, and the win after it must not start it again.
    _game.Clock().Advance(TimeSpan::FromSeconds(20 * KHour));
    _game.Launch();
    WinLevel();
    EXPECT_FALSE(OfferRuns());
    // The end of the offer is saved too, so that later sessions know of it.
    EXPECT_EQ(SavedOfferState(), 2);
}

TEST_F(ShopModels, LivesAreSoldOnlyToWhoeverHasTheCoins) {
    Disposer lifetime;
    auto& coins = _game.Resolve<ICheatCurrenciesPersistence>();
    const IgpDefinitionData& data = _game.Resolve<IIgpCatalogue>().EnergyShopPackages().front();
    IIgpModel& package = _game.Resolve<IIgpModelFactory>().Create(lifetime, data);

    // One coin too few must be refused with an exception, and the exact price must be enough.
    coins.SetAmount(package.Cost() - 1, CurrencyType::Coins);
    EXPECT_THROW(package.Buy(), std::logic_error);
    coins.SetAmount(package.Cost(), CurrencyType::Coins);
    package.Buy();
    // A new player has 60 lives already, and the ones bought go on top of that maximum.
    EXPECT_EQ(_game.Resolve<IEnergyModel>().CurrentAmount().Value(), 60 + data.Payout.front().Amount);
    EXPECT_EQ(coins.GetCurrency(CurrencyType::Coins).Value(), 0);
    EXPECT_FALSE(package.CanBuy().Value());
}

} // namespace
} // namespace Driftwood
