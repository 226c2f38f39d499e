/*
 * Runs tasks on a test engine that is stepped by hand, and reads a shared trace string to see how
 * far each one got. Await writes "resumed " only if its wait succeeds, but "left " however it
 * ends, so a lone "left " means the task stopped at its wait. Do adds a mark on either side of a
 * second wait. Errors that reach the engine are collected through TakeErrors.
 */
#include "platform/core/ScopeExit.h"
#include "platform/di/ContainerContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Waits.h"
#include "platform/tween/Tweens.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

using testing::ElementsAre;

/// Writes down how far its tasks get.
struct Actor : TaskOwner {
    explicit Actor(std::string& trace) : Trace(trace) {}

    Task<> Await(Task<> wait) {
        // Declared ahead of the wait so that it also runs when the coroutine stops there; after a
        // success "resumed " comes first.
        const ScopeExit guard{[this] { Trace += "left "; }};
        co_await wait;
        Trace += "resumed ";
    }

    Task<> Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        Trace += "acted ";
        co_await Task<>{};
        Trace += "went on ";
    }

    std::string& Trace;
};

struct Tasks : testing::Test {
    std::string Trace;
    TestEngine Host;
    Actor Outsider{Trace};
};

TEST_F(Tasks, ASceneUnloadedUnderASuspendedTaskNeverResumesIt) {
    TaskCompletionSource<> signal;
    Task<> inScene;
    Host->Scenes().Define(1, [&](Node& root) {
        Container& container = root.Add<ContainerContext>(nullptr).GetContainer();
        inScene = container.Instantiate<Actor>(Trace).Await(signal.GetTask());
        // Unloading the scene completes the very signal that the inner task waits for, at the
        // moment when it must no longer resume.
        container.Resolve<IDisposer>().OnDisposal([&] { signal.TrySetResult(); });
    });
    Host->Scenes().LoadNow(1, SceneManager::LoadMode::Single);
    const Task<> outside = Outsider.Await(inScene);
    Host->Scenes().Unload(1).Forget();
    Host.Step(2);
    EXPECT_EQ(Trace, "left left ");
    EXPECT_TRUE(outside.IsDone());
    EXPECT_FALSE(outside.Succeeded());
}

TEST_F(Tasks, ATaskThatDestroysItsOwnerEndsAtItsNextWait) {
    ContainerContext& context = Host.AddContext();
    context.GetContainer().Instantiate<Actor>(Trace).Do([&] { context.Transform().Destroy(); }).Forget();
    Host.Step(3);
    EXPECT_EQ(Trace, "acted ");
}

TEST_F(Tasks, CancellingATweensWaitKillsTheTweenAndTheTaskGoesOn) {
    Node& node = Host.AddNode();
    CancellationSource source;
    Outsider.Await(Tweens::AnchoredMoveX(node, 60, 1).SetEase(Ease::Linear).Finished(source.Token())).Forget();
    Host.Step(10);
    // After 10 of 60 frames the node stands at 10 of 60 units. The cancel itself resumes nobody;
    // that takes a later step.
    source.Cancel();
    EXPECT_EQ(Trace, "");
    Host.Step(10);
    EXPECT_EQ(Trace, "resumed left ");
    EXPECT_NEAR(node.AnchoredPosition().x, 10, 0.01);

    Trace.clear();
    Outsider.Await(Tweens::AnchoredMoveX(node, 60, 1).Finished(source.Token())).Forget();
    EXPECT_EQ(Trace, "left ") << "a token that is cancelled already fails the wait";
}

TEST_F(Tasks, CancellingAnyOtherWaitEndsTheTaskQuietly) {
    Subject<> never;
    CancellationSource source;
    const CancellationToken token = source.Token();
    // The waits are cancelled before a frame has run, and one cancelled member is enough to end
    // WhenAll.
    for (const Task<>& wait : {Delay(0.01, token), NextFrame(token), WaitUntil([] { return true; }, token),
                               WithCancellation(Delay(1), token), WhenAll({Delay(1), Delay(1, token)})})
        Outsider.Await(wait).Forget();
    source.Cancel();
    Host.Step();
    EXPECT_EQ(Trace, "left left left left left ");
}

TEST_F(Tasks, AFailureIsReportedOnceByTheTaskThatNobodyAwaits) {
    Outsider.Await(Outsider.Do([] { throw std::runtime_error("broken"); })).Forget();
    Host.Step(2);
    EXPECT_EQ(Trace, "left ");
    EXPECT_THAT(Host.TakeErrors(), ElementsAre("broken"));

    Outsider.Do([] { throw 7; }).Forget();
    Host.Step(2);
    EXPECT_THAT(Host.TakeErrors(), testing::SizeIs(1));
}

TEST_F(Tasks, DelaysCountWholeFramesOfTheirOwnKindOfTime) {
    const Task<> scaled = Delay(0.5);
    const Task<> unscaled = DelayUnscaled(0.5);
    const Task<> both = WhenAll({scaled, unscaled});
    // Half a second is 30 frames. While the scale is 0 only the unscaled delay counts, so the
    // scaled one still needs all of its 30 frames afterwards.
    Host->SetTimeScale(0);
    Host.Step(29);
    EXPECT_FALSE(unscaled.IsDone());
    Host.Step();
    EXPECT_TRUE(unscaled.IsDone());
    Host->SetTimeScale(1);
    Host.Step(29);
    EXPECT_FALSE(both.IsDone());
    Host.Step();
    EXPECT_TRUE(both.Succeeded());
}

} // namespace
} // namespace Driftwood
