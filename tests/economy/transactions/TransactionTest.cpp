/*
 * Tests how a transaction is carried out: the payout first, then the payment line by line, then
 * the announcement to subscribers. The processor doesn't check whether the player can afford the
 * price, so coins may fall below zero. Balances are set through the cheat interface and read from
 * the save data.
 */
#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "support/Game.h"

#include <climits>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

// These are item ids; the save data uses other numbers, such as 0 for coins and 1 for shuffles.
constexpr int KCoins = 1;
constexpr int KShuffle = 4;
constexpr int KDiscount = 8;

class Transactions : public testing::Test {
protected:
    void SetCoins(int coins) { _game.Resolve<ICheatCurrenciesPersistence>().SetAmount(coins, CurrencyType::Coins); }
    int Coins() { return _game.SaveData()["Currencies"]["Currencies"]["0"]; }
    int Shuffles() { return _game.SaveData()["PowerUpsSavegame"]["InventoryAmount"]["1"]; }

    Game _game;
    ITransactionProcessor& _hub = _game.Resolve<ITransactionProcessor>();
};

TEST_F(Transactions, PayOutThenChargeThenPublishAndCheckNoBalance) {
    std::vector<int> coinsWhenPublished;
    const Subscription watch = _hub.OnTransactionCompleted().Subscribe([&] { coinsWhenPublished.push_back(Coins()); });
    SetCoins(40);
    // One shuffle is paid out before three are charged, and the stock stops at 0; charging first
    // would leave 1. Coins have no such floor: 40 less 100 is -60.
    _hub.Process(TransactionData::PowerUpForCoins({{KCoins, 100}, {KShuffle, 3}}, {{KShuffle, 1}}));
    EXPECT_EQ(Shuffles(), 0);
    EXPECT_THAT(coinsWhenPublished, testing::ElementsAre(-60));
}

TEST_F(Transactions, StopAtABadLineAndAreNotPublished) {
    const Subscription watch = _hub.OnTransactionCompleted().Subscribe([] { ADD_FAILURE() << "published"; });
    const std::pair<ItemDto, const char*> cases[] = {{{77, 1}, "Item not found :77"},
                                                     {{KCoins, 0}, "Amount has to be greater than zero."},
                                                     {{KDiscount, 1}, "Discounted Energy can't be used as a payment."}};
    // Lines before the bad one stay charged and those after it are not reached: 10 coins less 1
    // leave 9.
    for (const auto& [bad, message] : cases) {
        SetCoins(10);
        EXPECT_THAT([&] { _hub.Process(TransactionData::Revive({{KCoins, 1}, bad, {KCoins, 5}})); },
                    testing::ThrowsMessage<std::exception>(testing::StrEq(message)));
        EXPECT_EQ(Coins(), 9);
    }
}

TEST_F(Transactions, NeverOverflowABalanceOrAPrice) {
    SetCoins(INT_MAX - 1);
    _hub.Process(TransactionData::RewardedAd(AdPlacement::Revive, {{KCoins, 500}}));
    EXPECT_EQ(Coins(), INT_MAX);
    // One above the lowest int, a charge of 500 has to stop at INT_MIN instead of wrapping round
    // to a fortune.
    SetCoins(INT_MIN + 1);
    _hub.Process(TransactionData::Revive({{KCoins, 500}}));
    EXPECT_EQ(Coins(), INT_MIN);

    EXPECT_EQ(TransactionData::QuestResourcesForCoins({KCoins, 30}, 4).Payment.at(0).Amount, 120);
    // 30 times INT_MAX doesn't fit into an int, so the price stops at INT_MAX.
    EXPECT_EQ(TransactionData::QuestResourcesForCoins({KCoins, 30}, INT_MAX).Payment.at(0).Amount, INT_MAX);
}

} // namespace
} // namespace Driftwood
