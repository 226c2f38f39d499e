/*
 * Follows the quests through the real screens: from the intro and the first quest's introduction,
 * over missing resources and buy-outs, to the end of the last quest. Each test starts from a
 * savegame written as JSON just short of the moment it is about, then taps targets by name and
 * compares the screen with the saved data. ReadOn is the motor beneath most of them: it taps away
 * dialogs and rewards or lets time pass, and the helpers built on it repeat that until the wanted
 * target appears. Tests therefore press explicitly just those buttons that are a decision.
 */
#include "gameplay/goals/ILevelGoalModel.h"
#include "levelflow/text/InlineSprites.h"
#include "support/MainRoad.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

constexpr const char* KQuestButton = "QuestHudView/_questHudButton";
constexpr const char* KPlayButton = "LevelInfoPanelView/_playButton";
constexpr const char* KBuyOutButton = "QuestBuyMissingResourcesPanelView/_buyMissingItemsButton";

/// The first quest's target level is won, and that many of its eight bananas are collected.
GameSetup AtTheCamp(int bananas, int coins) {
    // The doubled braces come out of fmt as single ones. The two placeholders take the coins first
    // and then the bananas, the reverse of the parameters.
    return {fmt::format(R"({{"Flags": {{"IntroAnimationPlayed": true}}, "Currencies": {{"Currencies": {{"0": {}}}}},
                             "Progress": {{"CurrentLevel": 13, "HighestCompletedLevel": 12}},
                             "Tutorial": {{"TutorialProgress": {{"13": true}}}},
                             "Quests": {{"Current": 0, "ResourcesCollected": {{"0": {}}},
                                 "LevelResourceStash": {{"3": 0, "5": 0, "6": 0, "8": 0, "11": 2, "12": 0}}}}}})",
                        coins, bananas)};
}

/// On the first quest's target level, which can't make up for the bananas that are missing.
GameSetup AboutToFallShort(int coins) {
    return SeasonedPlayer(coins, R"({"Progress": {"CurrentLevel": 12, "HighestCompletedLevel": 11},
        "Tutorial": {"TutorialProgress": {"14": false, "16": false}},
        "Quests": {"Current": 0, "ResourcesCollected": {"0": 4}, "LevelResourceStash": {"8": 2, "11": 2}}})");
}

// Reads the saved amount, which the number in the HUD may still be counting up to.
int Coins(Game& game) {
    return game.SaveData()["Currencies"]["Currencies"]["0"];
}

/// Taps whatever only asks to be tapped away, if anything does.
void ReadOn(Game& game) {
    // Makes one tap at most, on the first of these names that is on screen. With none of them
    // there, it lets two frames pass, so calling it in a loop always gets somewhere.
    for (const char* name :
         {"DialogsView/_forwardButton", "RewardPanelView/_tapToContinueButton",
          "QuestDecorationSelectorPanelView/_confirmButton", "ProgressionOfferPanelView/_closeButton"})
        if (const auto point = game.FindTarget(name)) return game.Tap(*point);
    game.Step(2);
}

// Returns at once if the target is already there. It throws after 2000 reads, so a test ends here
// with the target's name instead of running on; with nothing to tap, that is 4000 frames.
void ReadOnUntil(Game& game, const std::string& target) {
    for (int tries = 0; !game.FindTarget(target); ++tries, ReadOn(game))
        if (tries == 2000) throw std::runtime_error("never got to " + target);
}

// Settles after the press, so the caller's next look finds the outcome and not the transition.
void PressAfterReading(Game& game, const std::string& target) {
    ReadOnUntil(game, target);
    game.Press(target);
    game.Settle();
}

// Wins through the cheat instead of by play, and leaves the game just after the win panel's
// continue button. What follows the win is left to the caller.
void WinAtOnce(Game& game, int level) {
    Start(game, level);
    game.Resolve<ICheatLevelGoalModel>().CheatTriggerLevelWin();
    game.Press("LevelWinPanelView/_continueButton");
}

void WinAndAwaitTheBuyOut(Game& game, int level) {
    WinAtOnce(game, level);
    ReadOnUntil(game, KBuyOutButton);
}

TEST(QuestJourney, TheBoatBringsTheCastawayUntilTheIntroHasBeenSeenToItsEnd) {
    Game game;
    ReadOnUntil(game, "DialogsView/_forwardButton");
    // TextOf gives an optional, so this asks that no level number is on screen at all, not that it
    // is empty.
    EXPECT_FALSE(game.TextOf("SagaMapLevelView/_levelNumber"));
    game.Restart();
    EXPECT_FALSE(game.SaveData()["Flags"]["IntroAnimationPlayed"]);

    // ReadOn taps no level on the map, so the level panel has to open by itself at the end of the
    // intro.
    ReadOnUntil(game, KPlayButton);
    game.Restart();
    game.Settle();
    EXPECT_TRUE(game.FindTarget("SagaMapLevelView/1"));
    EXPECT_FALSE(game.FindTarget("SagaMapLevelView/2"));
    EXPECT_FALSE(game.FindTarget(KQuestButton));
}

TEST(QuestJourney, ReachingLevelThreeIntroducesTheQuestAndPointsAtItsPanel) {
    Game game{SeasonedPlayer(0, R"({"Tutorial": {"TutorialProgress": {"13": false}}})")};
    WinAtOnce(game, 2);
    // StepUntil taps nothing, so the introduction has to come without help.
    game.StepUntil([&] { return game.FindTarget("DialogsView/_forwardButton").has_value(); }, "the introduction");
    ReadOnUntil(game, KQuestButton);
    // The new level can't be tapped yet: the way to it leads through the quest panel, whose action
    // button opens the panel for level 3.
    EXPECT_FALSE(game.FindTarget("SagaMapLevelView/3"));
    PressAfterReading(game, KQuestButton);
    EXPECT_TRUE(game.FindTarget("DialogsView/_forwardButton"));
    PressAfterReading(game, "QuestsPanelView/_actionButton");
    ReadOnUntil(game, KPlayButton);
    EXPECT_EQ(game.TextOf("LevelInfoPanelView/_header"), " Level 3");
}

TEST(QuestJourney, TheMapFollowsADragGlidesAndStopsAtItsBounds) {
    Game game{AtTheCamp(0, 0)};
    game.Settle();
    const auto heightOfNode = [&] { return game.FindTarget("SagaMapLevelView/8").value().y; };
    const Vec2 node = game.FindTarget("SagaMapLevelView/8").value();
    game.Drag(node, node - Vec2{0, 60}, 20);
    const float released = heightOfNode();
    EXPECT_NEAR(released, node.y - 60, 15);
    // Nothing touches the map during these frames, so the further movement is its own glide. The
    // empty panel list then shows that a drag starting on a level isn't taken for a tap on it.
    game.Step(120);
    EXPECT_LT(heightOfNode(), released - 10);
    EXPECT_THAT(game.Panels(), testing::IsEmpty());

    const auto flingToTheShore = [&] {
        game.Drag({270, 800}, {270, 200}, 5);
        game.Step(240);
        return game.FindTarget("SagaMapLevelView/1").value();
    };
    // The first fling has to reach the bound already, since the second one must leave level 1 at
    // exactly the same point.
    EXPECT_EQ(flingToTheShore(), flingToTheShore());
}

TEST(QuestJourney, FinishingAQuestRestoresItsBuildingAndOpensTheNextStretch) {
    Game game{AtTheCamp(8, 0)};
    game.Settle();
    // With all eight bananas collected, no level can be tapped; the quest button is the one way on
    // besides the developer's.
    for (const Driver::Target& target : game.Targets())
        EXPECT_THAT(target.Name, testing::AnyOf(KQuestButton, "DebugOptionsView/_openButton"));
    PressAfterReading(game, KQuestButton);
    PressAfterReading(game, "QuestsPanelView/_actionButton");
    ReadOnUntil(game, "QuestDecorationItemView/_selectButton");
    game.Press("QuestDecorationItemView/_selectButton", 2);
    // The selection of decoration 2 gets confirmed on the way here, because ReadOn taps the
    // selector's confirm button while it waits for the level panel.
    PressAfterReading(game, "LevelInfoPanelView/_closeButton");
    EXPECT_EQ(game.SaveData()["Quests"]["Current"], 1);
    EXPECT_EQ(game.SaveData()["Quests"]["LevelAppliedDecorations"]["0"], 2);
    EXPECT_EQ(Coins(game), 150);
    EXPECT_TRUE(game.FindTarget("SagaMapLevelView/13"));

    game.Restart();
    game.Press("QuestPOI/0");
    game.Press("QuestDecorationItemView/_selectButton", 1);
    // Selecting alone is a preview: the save keeps decoration 2 until the confirm button is
    // pressed.
    EXPECT_EQ(game.SaveData()["Quests"]["LevelAppliedDecorations"]["0"], 2);
    game.Press("QuestDecorationSelectorPanelView/_confirmButton");
    EXPECT_EQ(game.SaveData()["Quests"]["LevelAppliedDecorations"]["0"], 1);
}

TEST(QuestJourney, MissingResourcesAreBoughtInTheQuestPanelOrLeadToTheShop) {
    Game game{AtTheCamp(6, 0)};
    PressAfterReading(game, KQuestButton);
    PressAfterReading(game, "QuestsPanelView/_buyMissingItemsButton");
    PressAfterReading(game, "ShopPanelView/_closeButton");
    // Six bananas are collected and level 11 still has two in its stash, which makes eight, so the
    // action button leads there.
    PressAfterReading(game, "QuestsPanelView/_actionButton");
    EXPECT_THAT(game.Texts(), testing::Contains(testing::Field(&Driver::Text::Value, testing::HasSubstr("Level 11"))));

    game.Quit();
    // The save is changed between Quit and Launch, so that the next run starts with the coins.
    game.PatchSaveData(R"({"Currencies": {"Currencies": {"0": 1000}}})");
    game.Launch();
    PressAfterReading(game, KQuestButton);
    PressAfterReading(game, "QuestsPanelView/_buyMissingItemsButton");
    game.Step(180);
    EXPECT_LT(Coins(game), 1000);
    EXPECT_EQ(game.TextOf("QuestResourceProgressView/_progressText"), "8/8");
    EXPECT_EQ(game.TextOf("QuestsPanelView/_actionButton"), "Complete");
}

TEST(QuestJourney, ABuyOutThatIsTooDearLeadsToTheShopAndItsRefusalToTheQuestPanel) {
    Game game{AboutToFallShort(0)};
    WinAndAwaitTheBuyOut(game, 12);
    PressAfterReading(game, KBuyOutButton);
    PressAfterReading(game, "ShopPanelView/_closeButton");
    // The shop and the buy-out have to be closed by name, as their close buttons aren't among
    // those that ReadOn taps.
    PressAfterReading(game, "QuestBuyMissingResourcesPanelView/_closeButton");
    ReadOnUntil(game, KQuestButton);
    // After the refusal, level 12 stays out of reach until the quest panel has been opened and
    // closed again.
    EXPECT_FALSE(game.FindTarget("SagaMapLevelView/12"));

    PressAfterReading(game, KQuestButton);
    EXPECT_TRUE(game.FindTarget("DialogsView/_forwardButton"));
    PressAfterReading(game, "QuestsPanelView/_closeButton");
    EXPECT_TRUE(game.FindTarget("SagaMapLevelView/12"));
    EXPECT_FALSE(game.FindTarget("SagaMapLevelView/13"));
    EXPECT_EQ(game.SaveData()["Quests"]["Current"], 0);
}

TEST(QuestJourney, ABuyOutPaysForWhatIsMissingAndFinishesTheQuest) {
    Game game{AboutToFallShort(1000)};
    WinAndAwaitTheBuyOut(game, 12);
    const std::string label = game.TextOf(KBuyOutButton).value();
    // The label is the coin sprite followed by the price, so the number starts after the sprite's
    // own length.
    const int price = std::stoi(label.substr(InlineSprites::Coin.size()));
    EXPECT_GT(price, 0);
    PressAfterReading(game, KBuyOutButton);
    PressAfterReading(game, "LevelInfoPanelView/_closeButton");
    ReadOnUntil(game, KQuestButton);
    // Pays the price and earns the quest's reward of 150: a price of 300 would leave 850.
    EXPECT_EQ(Coins(game), 1000 - price + 150);
    EXPECT_EQ(game.TextOf("HudCoinsView/_coinsAmountText"), std::to_string(Coins(game)));
    EXPECT_TRUE(game.FindTarget("SagaMapLevelView/13"));
}

TEST(QuestJourney, BuyingOutTheLastQuestLeavesNoArrowAskingToCompleteIt) {
    // The finished last quest has 8, 8 and 6 of its resources in the tests below, so this one is a
    // single piece short.
    Game game{SeasonedPlayer(5000, R"({"Progress": {"CurrentLevel": 59, "HighestCompletedLevel": 58},
        "Tutorial": {"TutorialProgress": {"14": false}},
        "Quests": {"Current": 5, "ResourcesCollected": {"1": 7, "2": 8, "3": 6}, "LevelResourceStash": {"51": 1}}})")};
    WinAndAwaitTheBuyOut(game, 59);
    PressAfterReading(game, KBuyOutButton);
    PressAfterReading(game, "LevelInfoPanelView/_closeButton");
    ReadOnUntil(game, KQuestButton);
    EXPECT_TRUE(game.FindTarget("SagaMapLevelView/60"));
}

TEST(QuestJourney, WinningTheLastLevelPromisesMoreAndLeavesTheMapPlayable) {
    Game game{SeasonedPlayer(0, R"({"Progress": {"CurrentLevel": 60, "HighestCompletedLevel": 59},
        "Quests": {"Current": 5, "IsComplete": true, "ResourcesCollected": {"1": 8, "2": 8, "3": 6}}})")};
    WinAtOnce(game, 60);
    PressAfterReading(game, "ComingSoonView/_closeButton");
    EXPECT_THAT(game.Panels(), testing::IsEmpty());
    EXPECT_TRUE(game.FindTarget("SagaMapLevelView/60"));
}

TEST(QuestJourney, EndingTheGameAnywhereInTheCompletionPaysOnceAndPlaysOn) {
    // Ten runs, killed after 0 to 675 reads. A read is one tap or two frames, so the kills are
    // spread over the whole sequence. The five even counts go to the background before the kill,
    // the odd ones don't.
    for (int reads = 0; reads < 700; reads += 75) {
        SCOPED_TRACE(reads);
        Game game{AtTheCamp(8, 0)};
        PressAfterReading(game, KQuestButton);
        ReadOnUntil(game, "QuestsPanelView/_actionButton");
        game.Press("QuestsPanelView/_actionButton");
        for (int i = 0; i < reads; ++i) ReadOn(game);
        if (reads % 2 == 0) game.Background(1);
        game.Kill();

        game.Launch();
        // If the save still has the quest open, it is completed anew; otherwise the next level is
        // there. Both ways must end with the reward paid exactly once.
        if (game.SaveData()["Quests"]["Current"] == 0) {
            PressAfterReading(game, KQuestButton);
            PressAfterReading(game, "QuestsPanelView/_actionButton");
        } else {
            PressAfterReading(game, "SagaMapLevelView/13");
        }
        ReadOnUntil(game, KPlayButton);
        EXPECT_EQ(Coins(game), 150);
    }
}

TEST(QuestJourney, TheLastQuestEndsTheChain) {
    Game game{
        {R"({"Flags": {"IntroAnimationPlayed": true}, "Progress": {"CurrentLevel": 60, "HighestCompletedLevel": 59},
                   "Tutorial": {"TutorialProgress": {"13": true, "14": true, "16": true}},
                   "Quests": {"Current": 5, "ResourcesCollected": {"1": 8, "2": 8, "3": 6},
                              "LevelResourceStash": {"51": 0, "55": 0, "58": 0, "52": 0, "56": 0, "59": 0, "53": 0, "57": 0}}})"}};
    PressAfterReading(game, KQuestButton);
    PressAfterReading(game, "QuestsPanelView/_actionButton");
    PressAfterReading(game, "LevelInfoPanelView/_closeButton");
    // The first pass looks at the map right after the completion, the second at what a restart
    // loads. The restart also closes the quest panel that the pass leaves open.
    for (int launch = 0; launch < 2; ++launch, game.Restart()) {
        game.Settle();
        EXPECT_TRUE(game.FindTarget("SagaMapLevelView/60"));
        EXPECT_TRUE(game.FindTarget("QuestPOI/5"));
        PressAfterReading(game, KQuestButton);
        EXPECT_TRUE(game.TextOf("QuestsPanelView/_grpComplete"));
    }
}

} // namespace
} // namespace Driftwood
