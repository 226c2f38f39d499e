/*
 * Takes purchases through a local store and checks that each payment is granted once, whatever
 * interrupts it. Buying opens the store's dialog and presses its button; the outcome is read from
 * the save data, and a ledger over the same files tells what is still unconfirmed. The files
 * outlive a killed game, so tests can make writes fail, put back earlier contents and launch
 * again. After each launch the store has to be initialized before anything can be bought.
 */
#include "economy/iap/IIapService.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/time/IPauseService.h"
#include "platform/device/store/LocalStore.h"
#include "support/Game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* KProduct = "coins_1";
constexpr int KCoinsOfProduct = 250;

class Purchase : public testing::Test {
protected:
    Purchase() { WaitForStore(); }

    IIapService& Store() { return _game.Resolve<IIapService>(); }
    void WaitForStore() {
        _game.StepUntil([&] { return Store().Initialized().Value(); }, "the store");
    }
    void Launch() {
        _game.Launch();
        WaitForStore();
    }
    // Works only once the store is initialized; before that, InitiatePurchase throws and no dialog
    // opens.
    void Buy(const char* product = KProduct) {
        Store().InitiatePurchase(product);
        _game.Press("StoreDialog/_buyButton");
    }
    // Reads the ledger from the files on each call instead of asking the store, so it tells what
    // the next launch would find.
    bool AnyPending() { return !PurchaseLedger{_game.Files}.Pending().empty(); }

    // Checks the coins and the count together, so that a purchase granted but not counted shows
    // up, and the reverse too. This holds only while the player gets coins from nowhere else. A
    // product never bought has no entry and counts as 0.
    void ExpectBought(int times) {
        const Json data = _game.SaveData();
        EXPECT_EQ(data["Currencies"]["Currencies"]["0"], times * KCoinsOfProduct);
        EXPECT_EQ(data["Iaps"]["PurchasedIapIdToAmount"].value("1", 0), times);
    }

    Game _game;
};

TEST_F(Purchase, IsGrantedExactlyOnceWhereverTheGameIsKilled) {
    using Snapshot = std::map<std::string, std::string>;
    // An earlier purchase leaves its note behind, which must not be taken for this one's.
    Buy();

    std::vector<Snapshot> moments;
    // The hook runs before the write takes effect, so each copy holds the files as a kill at that
    // moment would leave them. Returning false lets the write go through.
    _game.Files.FailsWriting = [&](const std::string& name) {
        if (name != "journal.jsonl") moments.push_back(_game.Files.Contents);
        return false;
    };
    Buy();
    _game.Files.FailsWriting = nullptr;
    // No later write would record the final state, so it is added by hand.
    moments.push_back(_game.Files.Contents);
    // Before the payment, the note, the two savegames and the confirmation, and after it all.
    ASSERT_GE(moments.size(), 6u);

    for (size_t moment = 0; moment < moments.size(); ++moment) {
        SCOPED_TRACE(moment);
        // Only the first copy dates from before the payment was noted. With any later one the
        // player has paid and must end up with the coins.
        const bool paid = moment > 0;
        // The game has to be gone before its files are exchanged, or it could write its own state
        // over them.
        _game.Kill();
        _game.Files.Contents = moments[moment];
        Launch();
        // The earlier purchase is in each copy, so the total is one or two.
        ExpectBought(1 + paid);
        EXPECT_FALSE(AnyPending());

        // Launching again on the files that the last launch left must not grant the purchase a
        // second time.
        _game.Kill();
        Launch();
        ExpectBought(1 + paid);
    }
}

TEST_F(Purchase, StaysPendingWhileAFileCannotBeWritten) {
    int bought = 0;
    for (const std::string prefix : {"settings", "savegame"}) {
        for (const bool killed : {true, false}) {
            SCOPED_TRACE(prefix + (killed ? ", killed" : ", quit"));
            // One failing file is enough to keep the purchase from being confirmed, whether it is
            // the settings or the savegame.
            _game.Files.FailsWriting = [&](const std::string& name) { return name.starts_with(prefix); };
            Buy();
            _game.Files.FailsWriting = nullptr;
            EXPECT_THAT(_game.TakeErrors(), Not(IsEmpty()));
            EXPECT_TRUE(AnyPending());

            // While a product is pending it can't be bought again. The attempt fails and must not
            // add to the count below.
            Store().InitiatePurchase(KProduct);
            _game.Step(2);
            EXPECT_THAT(_game.TakeErrors(), ElementsAre(HasSubstr("Iap purchased failed")));

            killed ? _game.Kill() : _game.Quit();
            Launch();
            // The count runs on through all four rounds, so each adds exactly one purchase: 250
            // coins, then 500, 750 and 1000.
            ExpectBought(++bought);
            EXPECT_FALSE(AnyPending());
        }
    }
}

TEST_F(Purchase, IsCountedAndConfirmedEvenIfAListenerFails) {
    // The exception has to end in the log. If it broke off the purchase, a paid product could stay
    // uncounted and pending.
    const Subscription listener = _game.Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe(
        [] { throw std::runtime_error("listener"); });
    Buy();
    EXPECT_THAT(_game.TakeErrors(), ElementsAre("listener"));
    ExpectBought(1);
    EXPECT_FALSE(AnyPending());
}

TEST_F(Purchase, CancelledOrDeclinedChangesNothingAndLogsNothing) {
    std::vector<PurchaseFailureReason> reasons;
    const Subscription watch = Store().OnPurchaseFailed().Subscribe(
        [&](const PurchaseFailedDto& failure) { reasons.push_back(failure.Reason); });
    // Cancelling and declining must both get through while the game is paused.
    _game.Resolve<IPauseService>().Pause();

    Store().InitiatePurchase(KProduct);
    _game.Press("StoreDialog/_cancelButton");
    // From here on the store refuses by itself, so no button is pressed and two steps are enough
    // for the failure to arrive.
    _game.Resolve<LocalStore>().SetFailure(PurchaseFailureReason::PaymentDeclined);
    Store().InitiatePurchase(KProduct);
    _game.Step(2);

    EXPECT_THAT(reasons, ElementsAre(PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined));
    EXPECT_FALSE(_game.FindTarget("StoreDialog/_buyButton"));
    EXPECT_FALSE(AnyPending());
    ExpectBought(0);
}

TEST_F(Purchase, OfAnUnknownProductIsNeitherGrantedNorConfirmed) {
    // Notes a payment for a product that the catalogue doesn't have, as if it had been sold
    // before. The next launch comes across it.
    PurchaseLedger{_game.Files}.Open("retired_product");
    _game.Quit();
    Launch();
    EXPECT_THAT(_game.TakeErrors(), ElementsAre(HasSubstr("No IapDefinitionData for product")));
    // The payment stays on record, since nothing was given for it.
    EXPECT_TRUE(AnyPending());
}

TEST_F(Purchase, RestoringGivesALostExtensionBackAndNeverDoublesIt) {
    const auto restore = [&] {
        Store().RestoreTransactions();
        _game.Step(2);
        return _game.SaveData()["Iaps"]["PurchasedIapIdToAmount"].value("11", 0);
    };
    Buy("permanent_extension");
    _game.Quit();
    // The savegame forgets the extension, so only the store's own record can bring it back.
    _game.PatchSaveData(R"({"Iaps": {"PurchasedIapIdToAmount": {"11": null}}})");
    Launch();
    EXPECT_EQ(restore(), 0) << "only phones restore";

    _game.Quit();
    // The platform is one of the launch options, so it is changed between quitting and launching.
    _game.Options().Launch.Platform = RuntimePlatform::Android;
    Launch();
    EXPECT_EQ(restore(), 1);
    // The extension is counted already, and a second restore must leave it at one.
    EXPECT_EQ(restore(), 1);
}

TEST_F(Purchase, AStoreThatDoesNotStartKeepsLoadingAndRefusesToSell) {
    EXPECT_EQ(GetPriceString(Store(), KProduct), "$0.99");
    _game.Quit();
    _game.Start();
    // The failure must be set when the root container has created the store but the first scene
    // hasn't been entered, so this launch goes in stages.
    _game.StepUntil([&] { return _game.TryResolve<LocalStore>() != nullptr; }, "the root container");
    _game.Resolve<LocalStore>().SetFailure(PurchaseFailureReason::Unknown);
    _game.EnterFirstScene();

    EXPECT_THAT(GetPriceString(Store(), KProduct), HasSubstr("Loading"));
    EXPECT_THROW(Store().InitiatePurchase(KProduct), IapNotInitializedException);
    // The first error comes from the failed start of the store, the second from the attempt to
    // buy, which is logged as well as thrown.
    EXPECT_THAT(_game.TakeErrors(),
                ElementsAre(HasSubstr("Iap failed to initialized"), HasSubstr("Iap not initialized yet")));
}

} // namespace
} // namespace Driftwood
