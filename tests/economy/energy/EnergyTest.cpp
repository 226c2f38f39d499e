/*
 * Tests the meter of lives and the discount that makes levels free for a time, on a clock that the
 * tests control. Payments and rewards go through the transaction processor, and time passes in the
 * background, by setting the clock, or by relaunching with a patched save. The accessors resolve
 * the models on each call, so they also work after a relaunch.
 */
#include "economy/energy/IDiscountedEnergyModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "support/Game.h"

#include <climits>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

// The item id comes first, then the amount.
constexpr ItemDto KThirtyDiscountedMinutes{8, 1};
/// Starting the game takes a moment of the clock.
constexpr double KSlack = 3;

/// At most 60 lives, one a minute, five for a level.
class Lives : public testing::Test {
protected:
    IEnergyModel& Energy() { return _game.Resolve<IEnergyModel>(); }
    IDiscountedEnergyModel& Discount() { return _game.Resolve<IDiscountedEnergyModel>(); }
    int Amount() { return Energy().CurrentAmount().Value(); }
    double Countdown() { return Energy().SecondsLeftToRefill().Value(); }
    // A negative number gives a moment in the future.
    DateTime Ago(double seconds) { return _game.Clock().UtcNow() - TimeSpan::FromSeconds(seconds); }

    // The patch goes in between quitting and launching, when no running game can write over it and
    // the next one will read it.
    void RestartWith(int lives, DateTime refillStarted, DateTime discountEnds = {}) {
        _game.Quit();
        _game.PatchSaveData(fmt::format(
            R"({{"Energy": {{"CurrentAmount": {}, "RefillStartedUtc": "{}", "DiscountedEnergyFinishUtc": "{}"}}}})",
            lives, refillStarted.ToString(), discountEnds.ToString()));
        _game.Launch();
    }
    void StartLevel() { _game.Resolve<ITransactionProcessor>().Process(Energy().GetLevelPaymentTransactionData()); }
    void GrantDiscount() {
        _game.Resolve<ITransactionProcessor>().Process(TransactionData::QuestChestReward({KThirtyDiscountedMinutes}));
    }

    Game _game;
};

TEST_F(Lives, CatchUpWithTheTimeTheGameWasClosed) {
    // About 31,700 years, more than the calendar up to the year 9999 holds. Going that far from
    // now in either direction has to stop at an end instead of overflowing.
    constexpr double KBeyondAllDates = 1e12;
    // With 56 lives, 190 seconds give three more for 180 seconds and leave 10 of the next period,
    // hence 59 lives and 50 seconds to go. With 59, the first life fills the meter and the
    // remaining time is dropped. A start in the future counts as a period that has just begun,
    // with 60 seconds left.
    const struct {
        int lives;
        double startedSecondsAgo;
        int expectedLives;
        double expectedCountdown;
    } cases[] = {
        {57, 190, 60, 0},
        {56, 190, 59, 50},
        {59, 190, 60, 0},
        {3, 50, 3, 10},
        {75, 190, 75, 0},
        {0, KBeyondAllDates, 60, 0},
        {3, -3600, 3, 60},
        {3, -KBeyondAllDates, 3, 60},
        {INT_MIN, 190, INT_MIN + 3, 50},
        {INT_MAX, KBeyondAllDates, INT_MAX, 0},
    };
    for (const auto& [lives, startedSecondsAgo, expectedLives, expectedCountdown] : cases) {
        SCOPED_TRACE(fmt::format("{} lives, {} s ago", lives, startedSecondsAgo));
        RestartWith(lives, Ago(startedSecondsAgo));
        EXPECT_EQ(Amount(), expectedLives);
        EXPECT_NEAR(Countdown(), expectedCountdown, KSlack);
        // The countdown covers the next life, so whole periods follow only for those after it:
        // none from 59 lives, 56 from 3. Reckoning in double keeps INT_MIN from overflowing.
        const double laterPeriods = std::max(0.0, 59.0 - expectedLives);
        EXPECT_NEAR(Energy().GetSecondsLeftToFullRefill(), expectedCountdown + laterPeriods * 60, KSlack);
    }
}

TEST_F(Lives, RefillInTheBackgroundAndALaterPaymentLeavesThePeriodAlone) {
    StartLevel();
    EXPECT_EQ(Countdown(), 60);
    _game.Background(20);
    // This payment comes 20 seconds into the period that the first one began, so 40 seconds remain
    // and not 60.
    StartLevel();
    EXPECT_EQ(Amount(), 50);
    EXPECT_NEAR(Countdown(), 40, 0.1);

    // 190 seconds have now passed since the first payment: three lives, and 10 seconds of the
    // fourth period.
    _game.Background(170);
    EXPECT_EQ(Amount(), 53);
    EXPECT_NEAR(Countdown(), 50, 0.1);
    _game.Background(86'400);
    EXPECT_EQ(Amount(), 60);
    EXPECT_EQ(Countdown(), 0);
}

TEST_F(Lives, KeepRefillingWhenTheClockIsSetBackInMidPeriod) {
    StartLevel();
    // The period now starts a day in the future. It has to begin again at the new time, or the
    // next life would be more than a day away.
    _game.Clock().SetUtcNow(Ago(86'400));
    _game.Step(2);
    EXPECT_EQ(Amount(), 55);
    EXPECT_NEAR(Countdown(), 60, 0.1);
    _game.Background(61);
    EXPECT_EQ(Amount(), 56);
}

TEST_F(Lives, AboveTheMaximumStartNoCountdownAndNeverOverflow) {
    // 65 lives less 5 still fill the meter, so only the second payment, down to 55, starts a
    // period.
    Energy().AddEnergy(5);
    StartLevel();
    EXPECT_EQ(Countdown(), 0);
    StartLevel();
    EXPECT_EQ(Countdown(), 60);

    // 55 plus INT_MAX doesn't fit into an int, so the sum stops at INT_MAX.
    Energy().AddEnergy(INT_MAX);
    EXPECT_EQ(Amount(), INT_MAX);
    EXPECT_EQ(Countdown(), 0);
}

TEST_F(Lives, APaymentTakesTheLivesThereAreAndLogsTheRest) {
    RestartWith(3, Ago(0));
    // Three lives are too few for a level that costs five. The payment is made all the same: it
    // takes the three and logs one error for each of the two missing.
    EXPECT_FALSE(Energy().HasEnergy());
    StartLevel();
    EXPECT_EQ(Amount(), 0);
    const std::string error = "Trying to deduct lives when no more available";
    EXPECT_THAT(_game.TakeErrors(), testing::ElementsAre(error, error));
}

TEST_F(Lives, ADiscountFillsTheMeterAddsUpSurvivesARestartAndEnds) {
    RestartWith(2, Ago(0));
    // The grant lifts 2 lives to 60, and the level started under the discount costs nothing.
    GrantDiscount();
    StartLevel();
    EXPECT_EQ(Amount(), 60);

    // Ten of the first thirty minutes are left when the second thirty are added, which makes 40
    // minutes or 2400 seconds.
    _game.Background(1200);
    GrantDiscount();
    _game.Restart();
    EXPECT_NEAR(Discount().SecondsLeft().Value(), 2400, KSlack);

    _game.Background(2400);
    EXPECT_FALSE(Discount().IsActive().Value());
    StartLevel();
    EXPECT_EQ(Amount(), 55);
}

TEST_F(Lives, ThatWereBoughtOutlastADiscountAndThePeriodThatWasRunning) {
    StartLevel();
    GrantDiscount();
    // 90 lives are above the maximum. Neither the second grant nor the period begun by the payment
    // may bring them back to 60.
    Energy().AddEnergy(30);
    GrantDiscount();
    _game.Background(120);
    EXPECT_EQ(Amount(), 90);
}

TEST_F(Lives, ADiscountThatEndsOnTheLastDateCanStillBeExtended) {
    // Thirty more minutes would pass the last date, so the end has to stay there, and it must
    // survive being saved and read back.
    RestartWith(0, {}, *DateTime::Parse("9999-12-31T23:59:59Z"));
    GrantDiscount();
    _game.Restart();
    EXPECT_TRUE(Discount().IsActive().Value());
}

} // namespace
} // namespace Driftwood
