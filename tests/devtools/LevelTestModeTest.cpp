/*
 * Checks the mode that launches straight into one level to try it out. The first test hands the
 * level over with the launch options, plays it to two losses and a win, and reads the statistics
 * that are logged on quitting. The second puts levels into the settings file that cannot be tested
 * and expects the map, both at that launch and after a restart.
 */
#include "foundation/logging/Logger.h"
#include "support/LevelPlayer.h"
#include "support/TestLevels.h"

namespace Driftwood {
namespace {

TEST(LevelTestMode, PlaysTheLevelForFreeAndReportsAtQuit) {
    Game game{OnLevel(LevelText(Spread("AAABBBCCCDDD")), 1, R"({"Tutorial": {"MatchBarTutorialComplete": true}})")};
    ASSERT_EQ(game.Scene(), "Gameplay");
    // Each restart from the fail panel begins another attempt, so two losses and the win make
    // three plays.
    for (int loss = 0; loss < 2; ++loss) {
        LoseLevel(game);
        game.Press("LevelFailPanelView/_restartButton");
        game.Settle();
    }
    WinLevel(game);
    // Three attempts, two of them lost, have left the energy at 60.
    EXPECT_EQ(game.SaveData()["Energy"]["CurrentAmount"], 60);

    // Listening starts only now, so the log holds just what quitting writes. The callback writes
    // to the vector, which is declared first and therefore outlives the subscription.
    std::vector<std::string> log;
    const Subscription listening =
        Logger::Instance().OnLogged().Subscribe([&](const LogEntry& entry) { log.push_back(entry.Message); });
    game.Quit();
    EXPECT_THAT(log,
                testing::Contains("Level Stats:\nTimes Played: 3\nTimes Won: 1\nTimes Lost: 2\nWin Ratio: 33.33 %"));

    game.Options().Launch.TestLevel.reset();
    game.Launch();
    EXPECT_EQ(game.Scene(), "Main");
}

TEST(LevelTestMode, ALevelThatCannotBeTestedIsForgotten) {
    // The first text cannot be parsed, the second has only two tiles of a kind, and the third
    // would be playable but is passed over without an error outside the editor.
    const struct {
        std::string Level;
        RuntimePlatform Platform;
        size_t Errors;
    } cases[] = {{"{not a level", RuntimePlatform::Editor, 1},
                 {LevelText(Spread("AA")), RuntimePlatform::Editor, 1},
                 {LevelText(Spread("AAA")), RuntimePlatform::Desktop, 0}};
    for (const auto& [level, platform, errors] : cases) {
        // The launch is held back so that the settings file is in place before the game reads it.
        Game game{{.Options{.Launch{platform}}, .Launch = false}};
        game.Files.Contents["settings.json"] = JsonText({{"LevelEditor.TestLevel", level}});
        game.Launch();
        EXPECT_EQ(game.Scene(), "Main");
        EXPECT_EQ(game.TakeErrors().size(), errors);

        // An editor would accept the third level, so landing on the map again shows that the
        // setting is gone.
        game.Options().Launch = {RuntimePlatform::Editor};
        game.Restart();
        EXPECT_EQ(game.Scene(), "Main");
    }
}

} // namespace
} // namespace Driftwood
