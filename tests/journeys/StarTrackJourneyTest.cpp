/*
 * Checks the star track from its progress text to the coins paid for its chests. WithStars builds
 * a save with a given number of stars earned and collected, and OpenChest takes the player through
 * one reward panel. The tests then compare the text in the HUD with the coins in the save, because
 * stars and chests are stored at once while the display follows later.
 */
#include "economy/rewards/IParticlesService.h"
#include "economy/rewards/IRewardTargetsService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "levelflow/progress/LevelCompleteDto.h"
#include "meta/starprogress/IStarProgressConfig.h"
#include "meta/starprogress/IStarProgressModel.h"
#include "support/SeasonedPlayer.h"

#include <gmock/gmock.h>

namespace Driftwood {
namespace {

constexpr const char* KChestButton = "RewardPanelView/_tapToContinueButton";
constexpr const char* KClaimButton = "StarProgressHudView/_claimButton";
constexpr const char* KProgressText = "StarProgressHudView/_currentProgressText";
constexpr const char* KDialogButton = "DialogsView/_forwardButton";

/// The first chests are at 5, 12 and 20 stars, and hold 100, 120 and 120 coins.
GameSetup WithStars(int stars, int collected = 0, bool explained = true) {
    Json data;
    data["Progress"]["HighestCollectedStarReward"] = collected;
    // Deals the stars out three to a level until none are left: 14 stars give levels 1 to 4 three
    // each and level 5 the remaining two.
    for (int level = 1; stars > 0; ++level, stars -= 3)
        data["Progress"]["LevelProgress"][std::to_string(level)] = {
            {"BestTime", 10}, {"BestScore", 100}, {"MaxCombo", 1}, {"MaxStars", std::min(stars, 3)}};
    // Tutorial 15 is the dialogue that comes with a chest, so by default it counts as read and
    // stays out of the way.
    data["Tutorial"]["TutorialProgress"]["15"] = explained;
    return SeasonedPlayer(0, JsonText(data));
}

int Coins(Game& game) {
    return game.SaveData()["Currencies"]["Currencies"]["0"];
}

// One button serves both taps: the first opens the chest, the second leaves the panel. The second
// must wait for the changed text, and the closing frames give a further chest time to appear.
void OpenChest(Game& game) {
    game.Press(KChestButton);
    game.StepUntil([&] { return game.TextOf("RewardPanelView/_bottomText") == "Tap to Continue"; }, "the open chest");
    game.Press(KChestButton);
    game.Step(30);
}

TEST(StarTrack, IsHiddenUntilALevelIsWonAndFullAfterTheLastChest) {
    EXPECT_FALSE(Game{}.TextOf(KProgressText));

    // 180 stars are three on each of 60 levels, with all of them already collected. Collect() then
    // has nothing due and must leave the coins at 0.
    Game game{WithStars(180, 180)};
    game.Resolve<IStarProgressModel>().Collect();
    game.Step(120);
    EXPECT_EQ(game.TextOf(KProgressText), "1/1");
    EXPECT_FALSE(game.FindTarget(KClaimButton));
    EXPECT_EQ(Coins(game), 0);
}

TEST(StarTrack, CountsFromTheLastChestCollected) {
    // Both numbers count from the last chest collected. With 14 stars and 12 collected the next
    // chest is at 20, so the text reads 14 - 12 = 2 of 20 - 12 = 8. Where more is collected than
    // earned, the count stops at 0.
    const struct {
        int stars, collected;
        const char* shown;
    } cases[] = {
        {3, 0, "3/5"},
        {14, 12, "2/8"},
        // More chests collected than the stars pay for, as a hand-made savegame may say.
        {14, 20, "0/10"},
    };
    for (const auto& [stars, collected, shown] : cases) {
        Game game{WithStars(stars, collected)};
        game.Step(60);
        EXPECT_EQ(game.TextOf(KProgressText), shown) << stars << " stars, " << collected << " collected";
        EXPECT_FALSE(game.IsOpen("RewardPanelView"));
    }
}

TEST(StarTrack, DueChestsOpenInTurn) {
    Game game{WithStars(14)};
    EXPECT_EQ(game.TextOf(KProgressText), "Claim Rewards!");
    game.StepUntil([&] { return game.IsOpen("RewardPanelView"); }, "the first chest");
    // A chest is paid when its panel appears, not when it is tapped. The 100 coins of the first
    // are therefore saved here already, and the 120 of the second once the first is closed.
    EXPECT_EQ(Coins(game), 100);
    OpenChest(game);
    EXPECT_EQ(Coins(game), 220);
    OpenChest(game);
    game.Step(180);
    EXPECT_THAT(game.Panels(), testing::IsEmpty());
    EXPECT_EQ(game.TextOf(KProgressText), "2/8");
    EXPECT_EQ(game.TextOf("HudCoinsView/_coinsAmountText"), "220");
}

TEST(StarTrack, TheBarAdvancesOnlyAsStarsLand) {
    Game game{WithStars(3)};
    // The save now holds five stars, but the bar stays at the three it started with until the
    // animations deliver the others.
    game.Resolve<IProgressPersistence>().PersistLevelProgress({.LevelNumber = 2, .Stars = 2});
    game.Step(30);
    EXPECT_EQ(game.TextOf(KProgressText), "3/5");

    const Node& origin = *game.Resolve<IRewardTargetsService>().SpawnParent();
    const Task<> first = game.Resolve<IParticlesService>().AnimateStarGained(origin);
    game.StepUntil([&] { return first.Succeeded(); }, "the star's flight");
    EXPECT_EQ(game.TextOf(KProgressText), "4/5");
    game.Resolve<IParticlesService>().AnimateStarGained(origin).Forget();
    // The fifth star reaches the first chest's threshold, so the model turning claimable marks the
    // end of the second flight.
    game.StepUntil([&] { return game.Resolve<IStarProgressModel>().IsClaimable().Value(); }, "the fifth star");
    EXPECT_EQ(game.TextOf("StarProgressHudView/_totalStarCountText"), "5");
}

TEST(StarTrack, NoChestIsPaidTwice) {
    Game game{WithStars(6)};
    // Six stars pay for one chest. The second call, the scene switch and the restart are each a
    // further chance to pay it, yet the coins must stay at 100. The text then reads 6 - 5 = 1 of
    // 12 - 5 = 7.
    game.Resolve<IStarProgressModel>().Collect();
    game.Resolve<IStarProgressModel>().Collect();
    game.Resolve<ISceneManagementService>().SwitchToMainScene();
    game.Settle();
    OpenChest(game);
    game.Step(180);
    EXPECT_THAT(game.Panels(), testing::IsEmpty());
    game.Restart();
    game.Step(180);
    EXPECT_EQ(Coins(game), 100);
    EXPECT_EQ(game.TextOf(KProgressText), "1/7");
}

TEST(StarTrack, TheDialogueComesWithEveryChestUntilItHasBeenRead) {
    // Twenty stars make three chests due, enough to see the dialogue broken off, read to its end
    // and then left out.
    Game game{WithStars(20, 0, false)};
    game.Press(KDialogButton);
    game.Restart();
    game.Press(KDialogButton);
    game.StepUntil(
        [&] {
            // The button can be missing between pages, so it is looked up on each try and tapped
            // only when found. The saved flag, not a page count, ends the loop.
            if (const auto point = game.FindTarget(KDialogButton)) game.Tap(*point);
            return game.SaveData()["Tutorial"]["TutorialProgress"]["15"] == true;
        },
        "the last page");
    OpenChest(game);
    game.Step(60);
    EXPECT_TRUE(game.IsOpen("RewardPanelView"));
    EXPECT_FALSE(game.FindTarget(KDialogButton));
}

} // namespace
} // namespace Driftwood
