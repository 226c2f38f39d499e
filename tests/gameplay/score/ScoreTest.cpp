/*
 * Checks how scores turn into stars and how the combo multiplies, drains and pauses. The star sums
 * are called directly, while the combo tests report matches to the score model without tapping a
 * tile, then step frames and read the combo model and the texts on screen. Time matters only in
 * those tests, at 60 frames to the second.
 */
#include "gameplay/combo/IComboModel.h"
#include "gameplay/combo/IComboSystemConfig.h"
#include "gameplay/score/IScoreModel.h"
#include "gameplay/score/IStarModel.h"
#include "gameplay/score/StarCalculator.h"
#include "presentation/progress/IAnimationProgressModel.h"
#include "support/TestLevels.h"

namespace Driftwood {

namespace {

// A running level whose three tiles are never tapped, so that nothing but Match scores and the
// level does not end by being won.
struct Scoring : Game {
    Scoring() : Game(OnLevel(LevelText(Spread("AAA"), 1))) { Settle(); }

    void Match(int times = 1) {
        for (int i = 0; i < times; ++i) Resolve<IScoreModel>().TileMatch({});
    }
    int Combo() { return Resolve<IComboModel>().ComboCount().Value(); }
    float Fill() { return Resolve<IComboModel>().FillAmount().Value(); }
};

TEST(Stars, FollowTheThresholds) {
    const std::vector thresholds{1000, 2000, 3000};
    const struct {
        int score;
        int stars;
        float fill;
    } cases[] = {{0, 0, 0}, {1000, 1, 0.33333334f}, {2999, 2, 0.99966669f}, {3000, 3, 1}, {9000, 3, 1}};
    for (const auto& [score, stars, fill] : cases) {
        EXPECT_EQ(StarCalculator::CountStars(score, thresholds), stars) << score;
        EXPECT_EQ(StarCalculator::CalculateFill(score, 3000), fill) << score;
    }
    // Positions are taken along a track five percent longer than the highest threshold: 1000 /
    // 3150 is about 0.317, and the last star sits at 3000 / 3150, short of the end.
    EXPECT_EQ(StarCalculator::StarPosition(thresholds, 3000), (std::vector{0.31746033f, 0.63492066f, 0.95238101f}));
    // Without thresholds there is no maximum to divide by, and the fill must still come out as 0.
    EXPECT_EQ(StarCalculator::CalculateFill(0, StarCalculator::MaxThreshold({})), 0);
}

TEST(Combo, MultipliesTheVeryMatchThatRaisesIt) {
    Scoring game;
    game.Match(3);
    EXPECT_EQ(game.Combo(), 1) << "points that only equal the need raise nothing";
    EXPECT_EQ(game.Fill(), 1);

    // The fourth match raises the combo to 2 and already counts double, the fifth raises it to 3
    // and counts triple: 100 + 100 + 100 + 200 + 300 makes 800.
    game.Match(2);
    EXPECT_EQ(game.TextOf("ComboMeterHudView/_comboAmountTxt"), "x3");
    EXPECT_EQ(game.TextOf("ScoreMeterView/_scoreText"), "800");
    EXPECT_EQ(game.Resolve<IStarModel>().Stars().Value(), 2);

    game.Step(10);
    std::vector<std::string> floating;
    for (const auto& [name, text] : game.Texts())
        if (name == "ScoreTextUpView/_points") floating.push_back(text);
    EXPECT_EQ(floating, (std::vector<std::string>{"100", "100", "100", "200", "300"}));
    game.Step(60);
    EXPECT_FALSE(game.TextOf("ScoreTextUpView/_points"));
}

TEST(Combo, StopsAtTheLastRowAndFallsBackWhenItHasDrained) {
    Scoring game;
    const IComboSystemConfig& table = game.Resolve<IComboSystemConfig>();
    const int top = table.MaxCombo();
    // The limit is in seconds, so 30 frames for each of them come to half of it.
    const int halfTime = static_cast<int>(table.GetTimeLimitForLevel(top) * 30);

    game.Match(top + 10);
    game.Step(halfTime);
    EXPECT_NEAR(game.Fill(), 0.5, 0.02);
    game.Match();
    EXPECT_EQ(game.Fill(), 1);

    // Looks three frames before the limit and three frames after it. The combo falls straight from
    // the top to 1 instead of row by row, while MaxCombo keeps the highest value reached.
    game.Step(2 * halfTime - 3);
    EXPECT_EQ(game.Combo(), top);
    game.Step(6);
    EXPECT_EQ(game.Combo(), 1);
    EXPECT_EQ(game.Fill(), 0);
    EXPECT_EQ(game.Resolve<IComboModel>().MaxCombo(), top);
}

TEST(Combo, StandsStillDuringAPowerUpAndBehindAPanel) {
    Scoring game;
    game.Match(4);
    {
        // The power-up counts as running for as long as this scope lives, so the closing brace is
        // what lets the combo drain again.
        const ProgressScope powerUp{game.Resolve<IPowerUpAnimationProgressModel>()};
        game.Step(120);
        EXPECT_EQ(game.Fill(), 1);
    }
    game.Press("GameplayHudView/_pauseButton");
    // Read only once the panel has been asked for, because the fill may already have dropped a
    // little on the way there.
    const float paused = game.Fill();
    game.Step(120);
    EXPECT_EQ(game.Fill(), paused);

    game.Press("SettingsPanelView/_closeButton");
    game.Step(120);
    EXPECT_LT(game.Fill(), paused);
    EXPECT_EQ(game.Combo(), 2);
}

} // namespace

} // namespace Driftwood
