/*
 * Follows a win from LevelComplete into the saved progress and back out after a restart. The model
 * decides which level comes next and whether a result is new, and the persistence keeps the best
 * values per level. The other tests load saves at the edges of the catalogue and check which level
 * is selected.
 */
#include "levelflow/progress/ILevelProgressModel.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "support/Game.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

// The doubled braces are how fmt writes a literal brace, and the two single pairs take the
// numbers.
std::string ProgressAt(int currentLevel, int highestCompleted) {
    return fmt::format(R"({{"Progress": {{"CurrentLevel": {}, "HighestCompletedLevel": {}}}}})", currentLevel,
                       highestCompleted);
}

TEST(LevelProgress, AFirstWinMovesOnAndAReplayOnlyImprovesTheRecord) {
    Game game;
    auto& progress = game.Resolve<ILevelProgressModel>();
    auto& saved = game.Resolve<IProgressPersistence>();
    std::vector<std::string> events;
    Disposer listening;
    saved.HighestCompletedLevel().Changes().Subscribe(listening, [&] { events.emplace_back("highest"); });
    saved.CurrentLevelRx().Changes().Subscribe(listening, [&] { events.emplace_back("current"); });
    saved.TotalAcquiredStars().Changes().Subscribe(listening, [&] { events.emplace_back("stars"); });
    progress.OnLevelComplete().Subscribe(listening, [&] { events.emplace_back("complete"); });

    progress.LevelComplete({.LevelNumber = 1, .PlayTimeInSeconds = 30, .Score = 500, .Stars = 1, .MaxCombo = 4});
    // The completion is announced last, so whoever listens to it finds the levels and stars
    // already updated.
    EXPECT_THAT(events, testing::ElementsAre("highest", "current", "stars", "complete"));
    EXPECT_EQ(progress.SelectedLevel().Value(), 2);
    EXPECT_TRUE(progress.CompletedNewLevel());
    // The star of a first win does not count as a gain. That is reserved for beating an earlier
    // result on the same level.
    EXPECT_FALSE(progress.GainedNewStars());
    // Cleared by hand, so that the check after the replays shows that they did not set it again.
    progress.SetCompletedNewLevel(false);

    // The win moved the selection on to level 2, so level 1 has to be chosen again before it is
    // replayed.
    game.Resolve<ICheatLevelProgressModel>().SelectLevel(1);
    progress.LevelComplete({.LevelNumber = 1, .PlayTimeInSeconds = 20, .Score = 400, .Stars = 1, .MaxCombo = 2});
    EXPECT_FALSE(progress.GainedNewStars());
    progress.LevelComplete({.LevelNumber = 1, .PlayTimeInSeconds = 40, .Score = 900, .Stars = 3, .MaxCombo = 3});
    EXPECT_TRUE(progress.GainedNewStars());
    // The level went from one star to three. The replay before it equalled the single star and so
    // gained nothing.
    EXPECT_EQ(progress.StarsGained(), (StarGain{1, 3, 1}));
    EXPECT_FALSE(progress.CompletedNewLevel());
    EXPECT_EQ(progress.SelectedLevel().Value(), 1);

    game.Restart();
    const auto& reloaded = game.Resolve<IProgressPersistence>();
    EXPECT_EQ(reloaded.CurrentLevel(), 2);
    // Each value keeps its own best, whichever run it came from: 20 seconds from the second, 900
    // points and three stars from the third, combo 4 from the first. The total is 3 stars and not
    // 5, since a level counts only its best.
    EXPECT_EQ(reloaded.LevelProgress().At(1), (LevelProgress{20, 900, 4, 3}));
    EXPECT_EQ(reloaded.TotalAcquiredStars().Value(), 3);
}

TEST(LevelProgress, WinningTheLastLevelStaysOnIt) {
    Game game{{.SaveData = ProgressAt(60, 59)}};
    auto& progress = game.Resolve<ILevelProgressModel>();
    EXPECT_FALSE(progress.AllLevelsCompleted());
    // Level 60 is the last, so there is no next one to move to, yet the win still counts as a
    // newly completed level.
    progress.LevelComplete({.LevelNumber = 60, .Stars = 1});
    EXPECT_EQ(progress.CurrentLevel().Value(), 60);
    EXPECT_EQ(progress.SelectedLevel().Value(), 60);
    EXPECT_TRUE(progress.CompletedNewLevel());
    EXPECT_TRUE(progress.AllLevelsCompleted());
}

TEST(LevelProgress, ASavedLevelOutsideTheCatalogueIsBroughtIntoIt) {
    const struct {
        int Current, Highest, Expected;
    } cases[] = {{0, 0, 1}, {INT_MIN, INT_MIN, 1}, {-1, 4, 5}, {61, 60, 60}, {INT_MAX, INT_MAX, 60}};
    // The selected level is brought into 1 to 60 and is at least one past the highest completed:
    // -1 with 4 completed gives 5. With INT_MAX completed, that extra one must not overflow. Only
    // the current level is corrected in the save, while the highest stays as it was.
    for (const auto& [current, highest, expected] : cases) {
        Game game{{.SaveData = ProgressAt(current, highest)}};
        EXPECT_EQ(game.Resolve<ILevelProgressModel>().SelectedLevel().Value(), expected) << current;
        EXPECT_EQ(game.SaveData()["Progress"]["CurrentLevel"], expected) << current;
        EXPECT_EQ(game.SaveData()["Progress"]["HighestCompletedLevel"], highest) << current;
    }
}

TEST(LevelProgress, WhoeverFinishedAShorterCatalogueGoesOnWithTheNewLevels) {
    Game game{{.SaveData = ProgressAt(50, 50)}};
    auto& progress = game.Resolve<ILevelProgressModel>();
    // The save has 50 both as current and as completed, so loading selects 51, and winning that
    // leads to 52.
    progress.LevelComplete({.LevelNumber = progress.SelectedLevel().Value(), .Stars = 1});
    EXPECT_EQ(progress.HighestCompletedLevel(), 51);
    EXPECT_EQ(progress.CurrentLevel().Value(), 52);
}

} // namespace
} // namespace Driftwood
