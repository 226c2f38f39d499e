/*
 * Steps tweens and sequences through exact numbers of frames, 60 to the second, and compares the
 * node's position and scale with values worked out by hand. Most tweens are linear, so that each
 * frame moves the target by an equal share. Callbacks made by Note append to one trace, which
 * shows both whether they ran and in what order. Every test works on the fixture's own engine and
 * target node.
 */
#include "platform/scene/Node.h"
#include "platform/tween/Tweens.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

struct Tweening : testing::Test {
    Tween MoveX(float to, float seconds) { return Tweens::AnchoredMoveX(Target, to, seconds).SetEase(Ease::Linear); }
    float X() const { return Target.AnchoredPosition().x; }
    std::function<void()> Note(const char* word) {
        return [this, word] { Trace += word; };
    }

    TestEngine Host;
    // Needs Host to be constructed already, so it has to stay below it.
    Node& Target = Host.AddNode();
    std::string Trace;
};

TEST_F(Tweening, ATweenWhoseNodeIsGoneEndsAndFreesItsWaiter) {
    const Tween tween = MoveX(60, 1).OnComplete(Note("completed"));
    const Task<> wait = tween.Finished();
    Sequence{Target}.AppendInterval(0.5f).AppendCallback(Note("called"));
    // This sequence outlives the node that its tween moves.
    Sequence{Host.AddNode()}.Append(Tweens::Scale(Target, 2, 1)).AppendCallback(Note("outer"));
    // Ten frames fall short of the 30 that the interval takes, so "called" is still pending when
    // its node goes and must never appear.
    Host.Step(10);
    Target.Destroy();
    // Created straight after the destruction, to show that the dead node's tween does not move a
    // newcomer.
    const Node& successor = Host.AddNode();
    Host.StepSeconds(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(wait.Succeeded());
    EXPECT_EQ(Trace, "outer");
    EXPECT_EQ(successor.AnchoredPosition(), Vec2{});
}

TEST_F(Tweening, ASequenceStartsEachPartFromWhereTheLastLeftOff) {
    Sequence{Target}
        .Append(MoveX(30, 0.5f))
        .AppendCallback(Note("a"))
        .AppendInterval(0.5f)
        .Append(MoveX(90, 0.5f))
        .Join(Tweens::Scale(Target, 3, 1).SetEase(Ease::Linear))
        .InsertCallback(0.2f, Note("i"))
        .OnComplete(Note("!"));
    // Each row is 15 frames later. The second move and the joined scale both start at 1 s, so at
    // 1.25 s, the fifth row, X is 30 + 60 / 2 = 60 and the scale 1 + 2 / 4 = 1.5. Inserted times
    // count from the start of the sequence, which puts "i" in the first row.
    const struct {
        float X;
        float Scale;
        const char* Trace;
    } quarterSeconds[] = {{15, 1, "i"},     {30, 1, "ia"}, {30, 1, "ia"},    {30, 1, "ia"},
                          {60, 1.5f, "ia"}, {90, 2, "ia"}, {90, 2.5f, "ia"}, {90, 3, "ia!"}};
    for (const auto& [x, scale, trace] : quarterSeconds) {
        Host.Step(15);
        EXPECT_NEAR(X(), x, 0.01);
        EXPECT_NEAR(Target.Scale().x, scale, 0.01);
        EXPECT_EQ(Trace, trace);
    }
}

TEST_F(Tweening, ASequenceHoldsAtItsPauseAndCompletesPastAFailingCallback) {
    const Sequence sequence = Sequence{Target}
                                  .Append(MoveX(10, 0.11f))
                                  .AppendPause()
                                  .AppendCallback([] { throw std::runtime_error("broken"); })
                                  .Append(MoveX(50, 5))
                                  .AppendCallback(Note("end"));
    Host.StepSeconds(1);
    // The move ends after 6.6 frames, between two steps, yet the pause holds it at exactly 10 and
    // keeps the failing callback from running.
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(Host.TakeErrors(), testing::IsEmpty());
    sequence.Play();
    // Jumps over the five seconds that are left, running the callbacks on the way; the one that
    // throws is reported and does not stop "end".
    sequence.Complete();
    EXPECT_EQ(X(), 50);
    EXPECT_EQ(Trace, "end");
    EXPECT_THAT(Host.TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(Tweening, AWaitOnATweenInASequenceEndsWithThatTween) {
    const Tween first = MoveX(30, 0.5f);
    const Task<> beforeNesting = first.Finished();
    const Tween second = MoveX(60, 0.5f);
    const Tween third = Tweens::Scale(Target, 3, 0.5f);
    const Sequence sequence = Sequence{Target}.Append(first).Append(second).Append(third).AppendInterval(1);
    // The second tween fills 0.5 s to 1 s, so this wait is open at 0.75 s and done at 1.25 s, long
    // before the sequence ends at 2.5 s.
    const Task<> afterNesting = second.Finished();
    CancellationSource stop;
    const Task<> stopped = third.Finished(stop.Token());
    Host.StepSeconds(0.75);
    EXPECT_TRUE(beforeNesting.Succeeded());
    EXPECT_FALSE(afterNesting.IsDone());
    Host.StepSeconds(0.5);
    EXPECT_TRUE(afterNesting.Succeeded());
    // Strikes the third tween halfway through its run. The scale then stays where it stood, while
    // the sequence plays on through its interval.
    stop.Cancel();
    Host.Step();
    EXPECT_TRUE(stopped.Succeeded());
    const float stoodAt = Target.Scale().x;
    Host.StepSeconds(1);
    EXPECT_LT(stoodAt, 3);
    EXPECT_EQ(Target.Scale().x, stoodAt);
    EXPECT_TRUE(sequence.IsActive());
}

TEST_F(Tweening, ACallbackMayLengthenItsOwnSequence) {
    const Sequence sequence{Target};
    sequence.AppendInterval(0.1f).AppendCallback([this, sequence] {
        // The captured copy refers to the same sequence. The new parts go behind the interval
        // appended below, so the dots fall from 0.3 s to 1 s, after "grown".
        for (int i = 0; i < 8; ++i) sequence.AppendInterval(0.1f).AppendCallback(Note("."));
        Trace += "grown";
    });
    sequence.AppendInterval(0.1f);
    Host.StepSeconds(2);
    EXPECT_EQ(Trace, "grown........");
}

TEST_F(Tweening, AFasterSequenceTakesUpItsPlayingTimeInAnother) {
    const Sequence inner{Target};
    inner.Append(MoveX(60, 1)).SetTimeScale(2);
    const Sequence outer{Target};
    // At double speed the one-second move takes 0.5 s, so it fills the outer sequence from 0.5 s
    // to 1 s and the callback falls on its last frame.
    outer.Insert(0.5f, inner).InsertCallback(0.5f + inner.Duration(), Note("after"));
    EXPECT_FLOAT_EQ(inner.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(outer.Duration(), 1);
    Host.Step(59);
    EXPECT_EQ(Trace, "");
    EXPECT_LT(X(), 60);
    Host.Step(1);
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(Trace, "after");
}

TEST_F(Tweening, AKeptTweenTurnsAroundAndReplays) {
    const Tween tween = MoveX(60, 1).KeepAlive().SetUnscaled().OnPlay(Note("play "));
    Host->SetTimeScale(0);
    Host.Step(70);
    // The tween ended after 60 of the 70 frames but was kept, so 20 frames backwards bring it from
    // 60 to 40.
    tween.PlayBackwards();
    Host.Step(20);
    EXPECT_NEAR(X(), 40, 0.01);
    tween.Restart();
    EXPECT_EQ(X(), 0);
    Host.Step(60);
    EXPECT_EQ(X(), 60);
    EXPECT_EQ(Trace, "play play ");
}

TEST_F(Tweening, AdditiveTweensAddUpAndPunchesAndYoyosReturn) {
    Tweens::LocalMoveBy(Target, {10, 0}, 0.3f);
    Tweens::LocalMoveBy(Target, {5, 0}, 0.5f);
    // Goes out and back within 0.4 s and so adds nothing in the end, leaving 10 + 5 = 15.
    Tweens::LocalMoveBy(Target, {100, 0}, 0.2f).SetYoyoLoops(2);
    Tweens::PunchScale(Target, {1, 1}, 0.5f, 10, 1);
    Host.Step(3);
    EXPECT_GT(Target.Scale().x, 1.5);
    Host.StepSeconds(1);
    EXPECT_NEAR(X(), 15, 0.01);
    EXPECT_NEAR(Target.Scale().x, 1, 0.001);
}

TEST(Easing, FollowsTheUsualCurves) {
    // The second value given with OutBack is its overshoot: at a quarter, 1 - 4 * 0.75^3 + 3 *
    // 0.75^2 is exactly 1.
    const struct {
        Easing Curve;
        float AtAQuarter;
    } cases[] = {{Ease::InSine, 0.0761f},   {Ease::OutQuad, 0.4375f}, {Ease::InOutCubic, 0.0625f},
                 {Ease::OutQuart, 0.6836f}, {Ease::InBack, -0.0641f}, {{Ease::OutBack, 3}, 1.0f}};
    for (const auto& [curve, expected] : cases) EXPECT_NEAR(curve(0.25f), expected, 1e-3);
}

} // namespace
} // namespace Driftwood
