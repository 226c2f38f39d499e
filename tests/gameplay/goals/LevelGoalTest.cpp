/*
 * Plays small levels to their end and checks the goal counters, the single outcome announced, and
 * what reaches the score, the quest and the save. Level wraps a Game and records wins and losses
 * from the moment the opening has settled. Most tests tap tiles by id, let the screen settle and
 * then read the records. Where the moment matters, they step until the model changes and look at
 * the screen before the announcement.
 */
#include "gameplay/goals/ILevelGoalModel.h"
#include "gameplay/goals/LevelGoalHudView.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/tiles/ITileModel.h"
#include "levelflow/progress/LevelCompleteDto.h"
#include "levelflow/text/InlineSprites.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"
#include "platform/scene/Node.h"
#include "support/TestLevels.h"
#include "tutorials/steps/ITutorialModelPool.h"

namespace Driftwood {

namespace {

/// A running level, and every outcome that it has announced.
struct Level : Game {
    // The default save marks the match bar tutorial as done, since otherwise the first full bar
    // would start that tutorial in place of the loss that most tests wait for.
    explicit Level(std::string text, const char* saveData = R"({"Tutorial": {"MatchBarTutorialComplete": true}})")
        : Game(OnLevel(std::move(text), 1, saveData)) {
        Settle();
        const ILevelModel& level = Resolve<ILevelModel>();
        level.OnLevelWin().Subscribe(Watch, [this](const LevelCompleteDto& result) { Wins.push_back(result); });
        level.OnLevelFail().Subscribe(Watch, [this](LevelFailReason reason) { Losses.push_back(reason); });
    }

    void Play(const std::vector<int>& ids) {
        for (const int id : ids) {
            TapTile(id);
            Settle();
        }
    }
    auto TimesHeard(const char* clip) { return std::ranges::count(Audio().RecentClips, clip); }

    std::vector<LevelCompleteDto> Wins;
    std::vector<LevelFailReason> Losses;
    // Declared last and so destroyed first, while the lists that the callbacks write to still
    // exist. The callbacks hold `this`, so a Level must stay where it was built.
    Disposer Watch;
};

TEST(LevelGoal, CountsDownAndWinsOnceTheScreenHasSettled) {
    Level game{LevelText(Spread("AAABBB"), 2)};
    EXPECT_EQ(game.TextOf("LevelGoalHudView/_goalText"), InlineSprites::Goal + "x2");
    EXPECT_FALSE(game.TextOf("LevelGoalHudView/_questText"));

    game.Play({0, 1, 2, 3, 4});
    EXPECT_EQ(game.TextOf("LevelGoalHudView/_goalText"), InlineSprites::Goal + "x1");

    game.TapTile(5);
    // The model reaches zero ahead of the screen, so this stops in the gap where the counter
    // already shows its checkmark but no win has been announced.
    game.StepUntil([&] { return game.Resolve<ILevelGoalModel>().TargetCountRemaining() == 0; }, "the last triple");
    game.Step(5);
    EXPECT_EQ(game.TextOf("LevelGoalHudView/_goalText"), InlineSprites::Goal + InlineSprites::Checkmark);
    EXPECT_TRUE(game.Wins.empty()) << "the counter is still being punched";

    game.Settle();
    ASSERT_EQ(game.Wins.size(), 1u);
    EXPECT_EQ(game.Wins[0].Score, 200);
    EXPECT_EQ(game.Wins[0].Stars, 1);
    EXPECT_EQ(game.TimesHeard("level_win"), 1);
    EXPECT_TRUE(game.Losses.empty());
}

TEST(LevelGoal, LosesForTheFirstReasonThatHolds) {
    using enum LevelFailReason;
    // With a countdown of 5, the first tile enters the bar and the five taps after it bring the
    // bomb to 0 just as the sixth tile fills the bar; the full bar is the reason that counts. With
    // 2, the bomb goes off at the third tap, long before that. "aaabbb" fills the bar with frozen
    // tiles that cannot match, "AAA#" uses up its only triple away from the ice, and "AAa" empties
    // the board without a match. No revival is offered in these three.
    const struct {
        const char* tiles;
        bool iceGoal;
        /// The countdown of the first tile.
        int bomb;
        std::vector<int> taps;
        LevelFailReason reason;
        bool offered;
    } cases[] = {
        {"AABBCCABC", false, 0, {0, 1, 2, 3, 4, 5}, MatchBarFull, true},
        {"AABBCCABC", false, 2, {0, 2, 4}, BombExploded, true},
        {"AABBCCABC", false, 5, {0, 1, 2, 3, 4, 5}, MatchBarFull, true},
        {"aaabbb", false, 0, {0, 1, 2, 3, 4, 5}, MatchBarFull, false},
        {"AAA#", true, 0, {0, 1, 2}, IceTilesLeft, false},
        {"AAa", false, 0, {0, 1, 2}, NoMoreMoves, false},
    };
    for (const auto& [kinds, iceGoal, bomb, taps, reason, offered] : cases) {
        SCOPED_TRACE(std::string{kinds} + ", bomb " + std::to_string(bomb));
        std::vector<TestTile> tiles = Spread(kinds);
        tiles[0].Bomb = bomb;
        Level game{LevelText(tiles, 1, iceGoal)};
        game.Play(taps);

        ASSERT_EQ(game.IsOpen("RevivePanelView"), offered);
        if (offered) {
            // The level stays open while the offer stands; closing the panel turns it down and
            // lets the loss through.
            EXPECT_FALSE(game.Resolve<ILevelModel>().LevelEnded());
            game.Press("RevivePanelView/_closeButton");
        }
        game.StepUntil([&] { return game.IsOpen("LevelFailPanelView"); }, "the loss");
        EXPECT_EQ(game.Losses, std::vector{reason});
        EXPECT_EQ(game.TimesHeard("level_fail"), 1);
    }
}

TEST(LevelGoal, TheFirstFullBarStartsItsTutorialInsteadOfALoss) {
    Level game{LevelText(Spread("AABBCCABC"), 3), "{}"};
    game.Play({0, 1, 2, 3, 4, 5});

    const ITutorialModel* tutorial = game.Resolve<ITutorialModelPool>().ActiveTutorial().Value();
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->Id(), TutorialId::OverfillMatchBar);
    EXPECT_FALSE(game.Resolve<ILevelModel>().LevelEnded());
    EXPECT_EQ(game.TimesHeard("level_fail"), 0);
}

TEST(LevelGoal, AnIceWinClearsTheRestForPointsBeforeItIsBooked) {
    for (const char* kinds : {"#AAABBBCCC", "#AAAbbbCcc"}) {
        SCOPED_TRACE(kinds);
        Level game{LevelText(Spread(kinds), 3, true)};
        // The ice goes into the bar first and is cleared by the triple of As beside it, which
        // meets the goal. The six tiles left are never tapped, yet the score of 300 covers all
        // three triples, frozen ones included.
        for (const int id : {0, 1, 2, 3}) game.TapTile(id);

        game.StepUntil([&] { return game.Resolve<ILevelModel>().LevelEnded(); }, "the level's end");
        game.Press("GameplayHudView/_pauseButton");
        EXPECT_FALSE(game.IsOpen("SettingsPanelView"));

        game.StepUntil([&] { return !game.Wins.empty(); }, "the win");
        // Gives a second win time to turn up before the count is checked.
        game.Step(60);
        ASSERT_EQ(game.Wins.size(), 1u);
        EXPECT_EQ(game.Wins[0].Score, 300);
        EXPECT_TRUE(game.BoardTiles().empty());
        EXPECT_TRUE(game.Losses.empty());
    }
}

TEST(LevelGoal, QuestTilesHaveTheirOwnCounterAndGoToTheQuest) {
    Level game{LevelText(Spread("AAABBB"), 2), R"({"Progress": {"CurrentLevel": 3, "HighestCompletedLevel": 2}})"};
    EXPECT_EQ(game.TextOf("LevelGoalHudView/_goalText"), InlineSprites::Goal + "x1");
    EXPECT_EQ(game.TextOf("LevelGoalHudView/_questText"), "x1");

    game.Play({3, 4, 5});
    EXPECT_TRUE(game.Wins.empty()) << "one of the two goals is still open";
    game.Play({0, 1, 2});

    ASSERT_EQ(game.Wins.size(), 1u);
    EXPECT_EQ(game.TextOf("LevelGoalHudView/_questText"), InlineSprites::Checkmark);
    EXPECT_EQ(game.Wins[0].QuestResourceCollected, 1);
    EXPECT_EQ(game.SaveData()["Quests"]["ResourcesCollected"]["0"], 1);
}

TEST(LevelGoal, AuthoredQuestTilesCanBeWonWhereTheQuestDropsNothing) {
    Json level = ParseJson(LevelText(Spread("AAA"), 1));
    // All three tiles become quest tiles, so no ordinary triple is left and the win depends on the
    // quest goal alone.
    for (Json& element : level["_elements"]) {
        element["_elementType"] = ElementType::QuestResource;
        element["_intProperties"].clear();
    }
    Level game{JsonText(level)};
    game.Play({0, 1, 2});
    EXPECT_EQ(game.Wins.size(), 1u);
}

TEST(LevelGoal, APunchThatIsCutShortLeavesNoRowSwollen) {
    Level game{LevelText(Spread("AAABBBCCCDDD"), 4),
               R"({"Progress": {"CurrentLevel": 3, "HighestCompletedLevel": 2}})"};
    const std::vector<ITileModel*> tiles = game.BoardTiles();
    const LevelGoalHudView& view = game.Resolve<LevelGoalHudView>();

    // A quest unit and then two others, each a few frames into the punch before it.
    for (size_t i = 0; i < 9; ++i) {
        // Publishing the event by hand clears one tile per frame without waiting for moves or
        // animations, which makes the punches overlap.
        game.Resolve<ILevelModel>().OnTileCleared().Publish(tiles[i]);
        game.Step();
    }
    ASSERT_EQ(game.Resolve<ILevelGoalModel>().QuestTargetCountRemaining(), 0);
    // Shows that an animation is still running, so the scales below are tested after a punch that
    // really was under way.
    EXPECT_TRUE(game.IsBusy());

    game.Settle();
    EXPECT_EQ(view.PunchTransform().Scale(), Vec2::All(1));
    EXPECT_EQ(view.QuestPunchTransform().Scale(), Vec2::All(1));
}

} // namespace

} // namespace Driftwood
