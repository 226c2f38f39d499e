/*
 * Checks when an absence from the game starts a new analytics session. Time passes by stepping
 * frames, by a stay in the background or by moving the clock, and SessionsAfter then compares the
 * stored number with the journal.
 */
#include "services/Calls.h"
#include "services/analytics/IAnalyticsPersistence.h"

namespace Driftwood {
namespace {

constexpr int KTimeout = 30 * 60;

/// Stays for that many seconds, then tells how many sessions there have been.
int SessionsAfter(Game& game, int seconds) {
    game.Step(seconds * 60);
    const int sessions = game.Resolve<IAnalyticsPersistence>().SessionNumber();
    // The journal must hold one start event for each session, so this works only while it is not
    // cleared.
    EXPECT_EQ(std::ssize(EventsOf(game, "custom_session_start")), sessions);
    return sessions;
}

TEST(SessionTracking, ANewSessionTakesALongAbsenceAndAReturnThatLasts) {
    Game game;
    EXPECT_EQ(SessionsAfter(game, 0), 1);

    // Away and present time add up to the full timeout, 1789 + 11 = 1800 seconds, yet only the
    // absence counts.
    game.Background(KTimeout - 11);
    EXPECT_EQ(SessionsAfter(game, 11), 1);

    game.Background(KTimeout);
    EXPECT_EQ(SessionsAfter(game, 9), 1);
    // Leaving again restarts the required stay but does not forget the long absence: 9 + 9 seconds
    // are not enough, while 9 + 2 without a break are.
    game.Background(1);
    EXPECT_EQ(SessionsAfter(game, 9), 1);
    EXPECT_EQ(SessionsAfter(game, 2), 2);
}

TEST(SessionTracking, TimeAwayCountsFromTheLastSaveOfAKilledGame) {
    Game game;
    game.Clock().Advance(TimeSpan::FromSeconds(KTimeout * 2));
    game.Step();
    // A kill writes nothing, so the stored time is that of the last save and the jump before it is
    // no absence.
    game.Kill();
    game.Launch();
    EXPECT_EQ(SessionsAfter(game, 11), 1);

    game.Quit();
    game.Clock().Advance(TimeSpan::FromSeconds(KTimeout));
    game.Launch();
    EXPECT_EQ(SessionsAfter(game, 0), 1);
    EXPECT_EQ(SessionsAfter(game, 11), 2);
}

TEST(SessionTracking, ExtremeStoredValuesDoNoHarm) {
    const std::pair<const char*, int> cases[] = {
        {R"({"Analytics": {"SessionTimeoutStartedUtc": "9999-01-01T00:00:00Z", "LastSessionNumber": 4}})", 4},
        {R"({"Analytics": {"SessionTimeoutStartedUtc": "0001-01-01T00:00:00Z", "LastSessionNumber": 2147483647}})",
         INT_MAX},
    };
    for (const auto& [stored, sessions] : cases) {
        Game game{{.SaveData = stored}};
        // SessionsAfter does not fit here, as the journal lacks the starts that the stored number
        // claims.
        game.Step(11 * 60);
        const IAnalyticsPersistence& persistence = game.Resolve<IAnalyticsPersistence>();
        EXPECT_EQ(persistence.SessionNumber(), sessions);
        // The stored extreme must have given way to a time at most four seconds old.
        EXPECT_NEAR((game.Clock().UtcNow() - persistence.SessionTimeoutStartedUtc()).TotalSeconds(), 2, 2);
    }
}

} // namespace

} // namespace Driftwood
