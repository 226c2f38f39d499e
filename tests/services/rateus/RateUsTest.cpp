/*
 * Checks how the game asks for a rating: first with its own panel, which brings a gift, and later
 * with the review prompt of the store. The saved flag RateUsTriggered decides between the two, and
 * ShouldShow tells whether anything is still to come. The tests start from a prepared savegame,
 * press the panel's buttons and read the calls to the store from the journal.
 */
#include "foundation/scenes/ISceneManagementService.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "levelflow/progress/LevelCompleteDto.h"
#include "platform/device/review/LocalStoreReview.h"
#include "services/Calls.h"
#include "services/rateus/IRateUsModel.h"
#include "support/SeasonedPlayer.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// With panelSeen the game's own panel counts as already shown, so the next prompt goes straight to
// the store.
GameSetup AtLevel(int level, bool panelSeen = false) {
    GameSetup setup = On(RuntimePlatform::Android);
    setup.SaveData = JsonText({{"Progress", {{"CurrentLevel", level}, {"HighestCompletedLevel", level - 1}}},
                               {"Flags", {{"IntroAnimationPlayed", true}, {"RateUsTriggered", panelSeen}}}});
    return setup;
}

int Bombs(Game& game) {
    // The conversion to int throws if the entry is missing, so a wrong key does not pass for zero
    // bombs.
    return game.SaveData()["PowerUpsSavegame"]["InventoryAmount"]["2"];
}

std::vector<std::string> Answers(const Game& game) {
    std::vector<std::string> answers;
    for (const Json& event : EventsOf(game, "ui_interaction")) answers.push_back(event["user_action"]);
    return answers;
}

TEST(RateUs, TheMapBringsThePanelAndItsGiftOnReachingLevelFourteen) {
    Game game{SeasonedPlayer(0, R"({"Progress": {"CurrentLevel": 13, "HighestCompletedLevel": 12},
        "Quests": {"Current": 0, "IsComplete": true, "ResourcesCollected": {"0": 8},
                   "LevelResourceStash": {"3": 0, "5": 0, "6": 0, "8": 0, "11": 0, "12": 2}}})")};
    // Leaves the introduction of the next quest behind.
    game.Restart();
    EXPECT_FALSE(game.Resolve<IRateUsModel>().ShouldShow());

    // Winning level 13 unlocks level 14, which is what makes the prompt due.
    game.Resolve<ILevelProgressModel>().LevelComplete({.LevelNumber = 13, .Stars = 1});
    game.Resolve<ISceneManagementService>().SwitchToMainScene();
    // Nothing here calls ShowRateUsPanel: the map has to open the panel by itself.
    game.StepUntil([&game] { return game.IsOpen("RateUsPanelView"); }, "the panel");
    // The gift is there while the panel is still open, before any answer.
    EXPECT_EQ(Bombs(game), 1);
}

TEST(RateUs, TheRateButtonAsksTheStoreAndThenOpensItsPage) {
    Game game{AtLevel(14)};
    // The task is kept and not awaited, since the buttons must be pressed while it runs.
    const Task<> prompt = game.Resolve<IRateUsModel>().ShowRateUsPanel();
    game.Press("RateUsPanelView/_rateUsButton");
    game.Step(5);
    EXPECT_THAT(CallsOf(game, "review", "LaunchReviewFlow"), SizeIs(1));
    EXPECT_THAT(CallsOf(game, "system", "OpenUrl"), IsEmpty());

    // The panel stays open after the first press. The second must not launch the review again but
    // open the store page.
    game.Press("RateUsPanelView/_rateUsButton");
    game.Step(5);
    EXPECT_THAT(CallsOf(game, "review", "LaunchReviewFlow"), SizeIs(1));
    EXPECT_THAT(CallsOf(game, "system", "OpenUrl"),
                ElementsAre(Json{{"url", "market://details?id=org.example.driftwood"}}));
    EXPECT_THAT(Answers(game), ElementsAre("five_stars", "five_stars"));
    // Rating does not end the prompt; only the two close buttons do, as the next test shows.
    EXPECT_FALSE(prompt.IsDone());

    // The answer has to survive a restart, so it must have been saved.
    game.Restart();
    EXPECT_FALSE(game.Resolve<IRateUsModel>().ShouldShow());
}

TEST(RateUs, AfterEitherWayOfClosingTheNextPromptIsTheStoresOwn) {
    // Each button goes with the answer it reports. Only the first pair needs its type spelled out,
    // as the list takes its type from there.
    for (const auto& [button, answer] :
         {std::pair{"_closeButton", "close"}, {"_closeExtraButton", "onetofour_stars"}}) {
        Game game{AtLevel(14)};
        IRateUsModel& model = game.Resolve<IRateUsModel>();
        const Task<> first = model.ShowRateUsPanel();
        game.Press(fmt::format("RateUsPanelView/{}", button));
        game.StepUntil([&first] { return first.Succeeded(); }, "the end of the prompt");
        EXPECT_THAT(Answers(game), ElementsAre(answer));
        // Closing the panel leaves one more prompt to come, which is the store's.
        EXPECT_TRUE(model.ShouldShow());

        const Task<> second = model.ShowRateUsPanel();
        EXPECT_FALSE(game.IsOpen("RateUsPanelView"));
        game.StepUntil([&second] { return second.Succeeded(); }, "the end of the review");
        EXPECT_THAT(CallsOf(game, "review", "LaunchReviewFlow"), SizeIs(1));
        EXPECT_FALSE(model.ShouldShow());
        // Two prompts still make only one gift.
        EXPECT_EQ(Bombs(game), 1);
    }
}

TEST(RateUs, AReviewThatFailsIsLoggedAndNotRepeated) {
    using enum ReviewErrorCode;
    // The launch is set to fail in both cases. When the request fails first, only its own error is
    // logged, so the launch is not tried.
    for (const auto& [request, error] : {std::pair{StoreNotFound, "Request Error"}, {NoError, "Launch Error"}}) {
        Game game{AtLevel(14, true)};
        game.Resolve<LocalStoreReview>().SetResults(request, LaunchFailed);
        const Task<> prompt = game.Resolve<IRateUsModel>().ShowRateUsPanel();
        // The prompt ends as a success even though the review failed, so its caller has no failure
        // to handle.
        game.StepUntil([&prompt] { return prompt.Succeeded(); }, "the end of the review");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(testing::EndsWith(error)));
        EXPECT_FALSE(game.Resolve<IRateUsModel>().ShouldShow());
    }
}

} // namespace

} // namespace Driftwood
