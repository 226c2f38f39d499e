/*
 * Checks how rewards and payments reach the HUD: a transaction is booked first, and the counters
 * follow later, as icons land or as an amount runs down. The fixture records each value the coin
 * and energy counters show, so the tests can compare whole sequences. They also cover what cuts a
 * flight short, such as a cancellation or a change of scene, and the reward chest, which holds its
 * items back until it is tapped.
 */
#include "economy/chest/IRewardPanelModel.h"
#include "economy/rewards/IParticlesService.h"
#include "economy/rewards/IRewardTargetsService.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "levelflow/hud/DelayedUIFacade.h"
#include "platform/Engine.h"
#include "support/SeasonedPlayer.h"

#include <gmock/gmock.h>

namespace Driftwood {
namespace {

using testing::ElementsAre;

constexpr int KCoins = 1;
constexpr int KLives = 2;
constexpr int KBomb = 5;
constexpr int KDiscount = 9;
constexpr const char* KChestButton = "RewardPanelView/_tapToContinueButton";

// Starts with 1000 coins and 60 lives, the base of the sums below. The counters are watched from
// the constructor on, so a test sees every change it causes.
class RewardFlights : public testing::Test {
protected:
    RewardFlights() {
        const DelayedUIFacade& hud = game.Resolve<DelayedUIFacade>();
        hud.Coin().DelayedAmount().Changes().Subscribe(_watching, [this](int shown) { coins.push_back(shown); });
        hud.Energy().DelayedAmount().Changes().Subscribe(_watching, [this](int shown) { lives.push_back(shown); });
    }

    void Process(const TransactionData& transaction) { game.Resolve<ITransactionProcessor>().Process(transaction); }
    /// Nothing shows a quest's reward until it is asked for.
    void Grant(std::vector<ItemDto> items) { Process(TransactionData::QuestChestReward(std::move(items))); }
    IParticlesService& Particles() { return game.Resolve<IParticlesService>(); }
    Node& CoinIcon() { return *game.Resolve<IRewardTargetsService>().TargetLocation(RewardTargetType::Currency); }
    // Icons still in flight are children of the spawn parent, so 0 means that none was left
    // behind.
    size_t IconsOut() { return game.Resolve<IRewardTargetsService>().SpawnParent()->Children().size(); }

    /// What the HUD's counters have shown.
    std::vector<int> coins;
    std::vector<int> lives;
    Game game{SeasonedPlayer(1000)};

private:
    // Declared last and so destroyed first, before the game and the vectors that the callbacks
    // write to.
    Disposer _watching;
};

TEST_F(RewardFlights, APurchaseCountsUpByShareAndNoLineStopsTheRest) {
    // The 103 coins fly as five icons worth 20 each, and the last one also brings the 3 left over:
    // 1080 + 23 = 1103.
    const std::vector<ItemDto> payout{{KDiscount, 30}, {KCoins, 103}, {KLives, 2}};
    Grant(payout);
    Particles().AnimatePurchaseRewards(payout).Forget();
    EXPECT_EQ(IconsOut(), 1) << "discounted time flies as one icon";
    game.Step(180);
    EXPECT_THAT(coins, ElementsAre(1020, 1040, 1060, 1080, 1103));
    EXPECT_EQ(lives.back(), 62);
    EXPECT_EQ(IconsOut(), 0);
    EXPECT_EQ(CoinIcon().Scale(), Vec2::All(1));
}

TEST_F(RewardFlights, AHitActionReplacesTheCounting) {
    std::vector<bool> hits;
    Grant({{KCoins, 50}});
    Particles().AnimateRewardsReceived({{{KCoins, 50}, [&](bool isFinal) { hits.push_back(isFinal); }}}).Forget();
    game.Step(120);
    // With an action of its own the flight no longer moves the counter. The action runs once for
    // each of the three icons and is told which is the last.
    EXPECT_THAT(hits, ElementsAre(false, false, true));
    EXPECT_THAT(coins, testing::IsEmpty());
}

TEST_F(RewardFlights, PaymentsCountDownToWhatIsLeft) {
    // No flight is asked for the 90 coins, whose counter runs down by itself, from 1000 over 994
    // to 910. The lives go one at a time with the payment below.
    Process(TransactionData::Revive({{KCoins, 90}}));
    Process(TransactionData::LevelStart({{KLives, 3}}));
    const Task<> payment = Particles().AnimateEnergyPayment({KLives, 3}, CoinIcon());
    game.StepUntil([&] { return payment.Succeeded(); }, "the heart's flight", 2);
    EXPECT_THAT(lives, ElementsAre(59, 58, 57));
    ASSERT_EQ(coins.size(), 14);
    EXPECT_EQ(coins.front(), 994);
    EXPECT_EQ(coins.back(), 910);
}

TEST_F(RewardFlights, AnEmptyOrCancelledCloudEndsItsWaitAndLeavesNothingBehind) {
    // With nothing to fly the task is finished on return, so a caller that waits for it is not
    // held up.
    EXPECT_TRUE(Particles().AnimateQuestResources(0, CoinIcon(), "resources/banana", {}, {}).Succeeded());

    CancellationSource cancellation;
    int hits = 0;
    const Task<> cloud = Particles().AnimateQuestResources(5, CoinIcon(), "resources/banana", cancellation.Token(),
                                                           [&](bool) { ++hits; });
    game.StepUntil([&] { return hits == 2; }, "two hits");
    // Three of the five icons are still out. Cancelling ends the task as succeeded, removes them
    // within a frame and lets no further hit through.
    cancellation.Cancel();
    game.Step(1);
    EXPECT_TRUE(cloud.Succeeded());
    EXPECT_EQ(IconsOut(), 0);
    game.Step(60);
    EXPECT_EQ(hits, 2);
    // The target is back at its normal size although the cloud ended in the middle of its hits.
    EXPECT_EQ(CoinIcon().Scale(), Vec2::All(1));
}

TEST_F(RewardFlights, LeavingTheSceneDropsTheRestAndSettlesTheCounters) {
    // Coins and lives come in two lines each, so the counters must settle on the full balance:
    // 1000 + 9000 + 500 coins and 60 + 30 + 30 lives.
    const std::vector<ItemDto> payout{{KLives, 30}, {KCoins, 9000}, {KLives, 30}, {KCoins, 500}};
    Grant(payout);
    Particles().AnimatePurchaseRewards(payout).Forget();
    game.Resolve<ISceneManagementService>().SwitchToMainScene();
    game.Step(240);
    EXPECT_EQ(coins.back(), 10500);
    EXPECT_EQ(lives.back(), 120);
    EXPECT_EQ(IconsOut(), 0);
}

TEST_F(RewardFlights, AQuestsChestWaitsToBeAskedForAndItsItemsForTheSecondTap) {
    IRewardPanelModel& chest = game.Resolve<IRewardPanelModel>();
    // With no quest reward granted there is nothing to show, and the call says so.
    EXPECT_FALSE(chest.ShowQuestRewards());
    // The chest shows the 200 of the later grant, but this coin is in the balance too, so the
    // counter goes to 1000 + 1 + 200 = 1201.
    Grant({{KCoins, 1}});
    Grant({{KCoins, 200}, {KLives, 10}});
    game.Step(30);
    EXPECT_THAT(game.Panels(), testing::IsEmpty());

    EXPECT_TRUE(chest.ShowQuestRewards());
    // The first tap opens the chest and shows the items while the counters stand still. The second
    // sends them off.
    game.Press(KChestButton);
    game.Step(240);
    EXPECT_EQ(game.TextOf("RewardPanelView/_bottomText"), "Tap to Continue");
    EXPECT_EQ(game.TextOf("ItemRewardView/_txtAmount"), "200");
    EXPECT_THAT(coins, testing::IsEmpty());

    game.Press(KChestButton);
    game.Step(240);
    EXPECT_THAT(coins, ElementsAre(1201));
    EXPECT_THAT(lives, ElementsAre(70));
    EXPECT_EQ(IconsOut(), 0);
    EXPECT_THAT(game.Panels(), testing::IsEmpty());
}

TEST_F(RewardFlights, TheChestOpensAtItsOwnPaceWhateverTheTimeScale) {
    const auto framesToOpen = [&](float timeScale) {
        Grant({{KCoins, 200}});
        game.Resolve<IRewardPanelModel>().ShowQuestRewards();
        game.Press(KChestButton);
        Engine::Current().SetTimeScale(timeScale);
        int frames = 0;
        // The limit of 600 frames ends the loop should the text never appear, as it would if the
        // opening stood still at a time scale of 0.
        for (; game.TextOf("RewardPanelView/_bottomText") != "Tap to Continue" && frames < 600; ++frames) game.Step();
        // Back to normal before the chest is closed, so that only the opening is measured and the
        // next round starts alike.
        Engine::Current().SetTimeScale(1);
        game.Press(KChestButton);
        game.Step(240);
        return frames;
    };
    const int atRest = framesToOpen(1);
    // Makes sure that the opening takes time at all, or the comparison below would say little.
    EXPECT_GT(atRest, 30);
    // An opening tied to the time scale would never end at 0 and take about a quarter of the
    // frames at 4.
    for (const float timeScale : {0.0f, 4.0f}) EXPECT_NEAR(framesToOpen(timeScale), atRest, 1) << timeScale;
}

TEST_F(RewardFlights, ItemsThatLeaveAChestAfterItHasClosedStillArrive) {
    // Nine lines with the coins last, so the counter moves only if the end of the queue still gets
    // out.
    std::vector<ItemDto> payout(8, {KBomb, 1});
    payout.push_back({KCoins, 5});
    Process(TransactionData::StarProgressChestReward(payout));
    game.Press(KChestButton);
    game.Press(KChestButton);
    // Right after the second tap fewer icons than lines are out, so some have yet to leave.
    EXPECT_LT(IconsOut(), payout.size());
    game.Step(300);
    EXPECT_THAT(coins, ElementsAre(1005));
    EXPECT_EQ(IconsOut(), 0);
}

} // namespace
} // namespace Driftwood
