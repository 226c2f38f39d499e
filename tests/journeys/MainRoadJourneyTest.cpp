/*
 * Walks the path from the map into a level and back, by winning, losing, quitting and buying
 * lives, and checks what the player sees against what the save holds. Helpers start, win or lose a
 * level, and the tests then read texts, open panels and the saved progress. Starting a level costs
 * five lives, and many of the expected numbers follow from that. Much of what is checked is
 * animated, so tests wait until a text has its final value instead of reading it at once.
 */
#include "driver/Look.h"
#include "levelflow/text/InlineSprites.h"
#include "levelflow/won/WinLevelEffectView.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"
#include "platform/scene/Stage.h"
#include "support/LevelPlayer.h"
#include "support/MainRoad.h"
#include "support/TestLevels.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

TEST(MainRoad, AWinUnlocksTheNextLevelAndAQuickerReplayEarnsMoreStars) {
    Game game{SeasonedPlayer()};
    const auto stars = [&]() -> int { return game.SaveData()["Progress"]["LevelProgress"]["2"]["MaxStars"]; };
    const auto starsOnTheHud = [&] { return game.TextOf("StarProgressHudView/_totalStarCountText"); };

    game.Press("SagaMapLevelView/2");
    game.Settle();
    EXPECT_EQ(game.TextOf("LevelInfoPanelView/_header"), " Level 2");
    EXPECT_EQ(game.TextOf("LevelInfoPanelView/_goalText"), InlineSprites::Goal + "x5");
    EXPECT_EQ(game.TextOf("ScoreMeterView/_scoreText"), "-");
    PressAndAwait(game, "LevelInfoPanelView/_playButton", "Gameplay");
    // The player starts with 60 lives, and entering the level takes five.
    EXPECT_EQ(Lives(game), 55);

    // The slow win has to miss at least one star, or the quicker replay at the end could not earn
    // more.
    WinLevel(game, 240);
    game.Step(90);
    const int score = game.SaveData()["Progress"]["LevelProgress"]["2"]["BestScore"];
    EXPECT_EQ(game.TextOf("LevelWinPanelView/_score"), std::to_string(score));
    EXPECT_EQ(game.TextOf("LevelWinPanelView/_description"), "You completed level 2!");
    // One star sound is expected for each star won, which is why the panel gets 90 frames to play
    // them.
    EXPECT_EQ(std::ranges::count(game.Audio().RecentClips, "star"), stars());
    // Kept as a number because stars() reads the save afresh and will return the better result
    // after the replay.
    const int slowStars = stars();
    game.Press("LevelWinPanelView/_continueButton");
    game.StepUntil([&] { return starsOnTheHud() == std::to_string(slowStars); }, "the stars to land");

    game.Settle();
    // The unlocked level and the remaining lives must come from the save, not from what the
    // running game remembers.
    game.Restart();
    EXPECT_TRUE(game.FindTarget("SagaMapLevelView/3"));
    EXPECT_EQ(game.TextOf("HudEnergyView/_energyText"), fmt::format("{}/60", Lives(game)));

    Start(game, 2);
    WinLevel(game);
    EXPECT_GT(stars(), slowStars);
    game.Press("LevelWinPanelView/_closeButton");
    game.StepUntil([&] { return starsOnTheHud() == std::to_string(stars()); }, "the new stars to land");
    // Winning level 2 a second time must not move the player past level 3.
    EXPECT_EQ(game.SaveData()["Progress"]["CurrentLevel"], 3);
}

// Things drawn by the main camera lie under the panel and its dim, so the camera of each placed
// node tells whether the fireworks are behind them.
TEST(MainRoad, TheWinsFireworksGoOffUnderTheDimBehindThePanel) {
    Game game{OnLevel(LevelText(Spread("AAA")))};
    for (const int id : {0, 1, 2}) game.TapTile(id);
    game.StepUntil([&] { return game.Panels() == std::vector<std::string>{"LevelWinPanelView"}; }, "the won panel");
    game.Step(60);
    int sparks = 0;
    for (const PlacedNode& placed : Engine::Current().World().Arrange())
        if (placed.Source->GetInParent<WinLevelEffectView>()) {
            ++sparks;
            EXPECT_EQ(placed.DrawnBy, CameraKind::Main) << placed.Source->Name();
        }
    // The loop would pass without a single check if the effect had put nothing on screen.
    EXPECT_GT(sparks, 0);
}

TEST(MainRoad, TheWonPanelCountsQuestResourcesIntoTheirGoal) {
    Game game{SeasonedPlayer(0, R"({"Progress": {"CurrentLevel": 3, "HighestCompletedLevel": 2}})")};
    const auto strip = [&] { return game.TextOf("LevelWinQuestProgressView/_progressText"); };
    Start(game, 3);
    WinLevel(game);
    // Read before the banana arrives: the strip starts from the old amount, counts up as it lands
    // and then goes away.
    EXPECT_EQ(strip(), "0/8");
    game.StepUntil([&] { return strip() == "1/8"; }, "the banana to land");
    game.StepUntil([&] { return !strip(); }, "the strip to hide");
}

TEST(MainRoad, TheInfoPanelStopsPromisingAResourceThatIsNoLongerNeeded) {
    Game game{OnLevelEleven(60)};
    // Closes the panel again before returning, so that the second call starts from the map and
    // opens it anew with the changed quest.
    const auto promisesResource = [&] {
        game.Press("SagaMapLevelView/11");
        game.Settle();
        const bool shown = game.TextOf("LevelInfoPanelView/_questGroup").has_value();
        PressAndAwait(game, "LevelInfoPanelView/_outsideCloseButton", "Main");
        return shown;
    };
    EXPECT_TRUE(promisesResource());
    game.Resolve<IQuestProvider>().QuestModel().Value()->AddFromLevel(11, 2);
    EXPECT_FALSE(promisesResource());
}

// Of 12 lives the start takes five, which leaves 7, and one retry leaves 2. Three quick taps on
// the same spot must not pay three times, as the button may still be there for the second and
// third. Two lives do not pay for another try, so the next restart leads to the shop, and closing
// it costs nothing.
TEST(MainRoad, OneLossPaysForOneRetry) {
    Game game{OnLevelEleven(12)};
    Start(game, 11);
    LoseLevel(game);
    EXPECT_EQ(game.TextOf("LevelFailPanelView/_header"), "Out of space!");
    EXPECT_EQ(game.TextOf("LevelFailPanelView/_livesAmountText"), "7");

    const Vec2 tryAgain = game.FindTarget("LevelFailPanelView/_restartButton").value();
    for (int tap = 0; tap < 3; ++tap) game.Tap(tryAgain);
    game.Settle();
    EXPECT_EQ(Lives(game), 2);
    EXPECT_THAT(game.Panels(), testing::IsEmpty());
    EXPECT_TRUE(Look(game)["bar"].empty());

    LoseLevel(game);
    EXPECT_THAT(game.TextOf("LevelFailPanelView/_body").value(), testing::HasSubstr("out of lives"));
    game.Press("LevelFailPanelView/_restartButton");
    game.Press("ShopEnergyPanelView/_closeButton");
    PressAndAwait(game, "LevelFailPanelView/_closeButton", "Main");
    EXPECT_EQ(game.TextOf("HudEnergyView/_energyText"), "2/60");
    EXPECT_EQ(game.SaveData()["Progress"]["CurrentLevel"], 11);
}

// Four lives are one too few for a level. The amount after the purchase is read instead of written
// down, so the test does not depend on the size of the package.
TEST(MainRoad, WithoutLivesThePlayButtonLeadsThroughTheShop) {
    Game game{OnLevelEleven(4, 1000)};
    game.Press("SagaMapLevelView/11");
    game.Press("LevelInfoPanelView/_playButton");
    game.Press("ShopEnergyIgpPackageView/_buyButton");
    const int bought = Lives(game);
    game.Settle();
    // The shop may have closed by itself after the purchase, so it is closed here only if it is
    // still open.
    if (game.IsOpen("ShopEnergyPanelView")) game.Press("ShopEnergyPanelView/_closeButton");
    PressAndAwait(game, "LevelInfoPanelView/_playButton", "Gameplay");
    EXPECT_EQ(Lives(game), bought - 5);
}

TEST(MainRoad, ThePausePanelStopsTheLevelAndQuittingRefundsNothing) {
    Game game{SeasonedPlayer()};
    Start(game, 2);
    game.Press("GameplayHudView/_pauseButton");
    EXPECT_EQ(Engine::Current().TimeScale(), 0);
    PressAndAwait(game, "SettingsPanelView/_closeButton", "Gameplay");
    // Both ways out of the pause have to set the time running again. After quitting, a scale left
    // at 0 would leave the map standing still.
    EXPECT_EQ(Engine::Current().TimeScale(), 1);

    game.Press("GameplayHudView/_pauseButton");
    PressAndAwait(game, "SettingsPanelView/_quitButton", "Main");
    EXPECT_EQ(Engine::Current().TimeScale(), 1);
    EXPECT_EQ(game.TextOf("HudEnergyView/_energyText"), "55/60");
    EXPECT_THAT(JsonText(game.JournalOf("analytics")), testing::HasSubstr("level_quit"));

    game.Press("MainScreenView/_settingsButton");
    game.Settle();
    EXPECT_EQ(game.TextOf("SettingsPanelView/_header"), "Settings");
    // The map and the level share this panel, but there is nothing to quit on the map.
    EXPECT_FALSE(game.FindTarget("SettingsPanelView/_quitButton"));
}

} // namespace
} // namespace Driftwood
