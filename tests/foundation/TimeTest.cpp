/*
 * Drives timers, pause events and the frame rate average on a simulated clock. StayAway moves the
 * clock while the engine is paused, so the next frame has to deal with a gap instead of a normal
 * step. Timers and subscriptions are tied to Lifetime, and disposing it silences them.
 */
#include "foundation/providers/FPSProvider.h"
#include "foundation/time/CountdownTimer.h"
#include "foundation/time/Dispatcher.h"
#include "foundation/time/PauseService.h"
#include "foundation/time/TimeProvider.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

struct Timing : testing::Test {
    void StayAway(double seconds) {
        Host->SetPaused(true);
        Host.Clock.Advance(TimeSpan::FromSeconds(seconds));
        Host->SetPaused(false);
    }

    TestEngine Host;
    Disposer Lifetime;
    TimeProvider Provider;
    // Must follow Provider and Lifetime, which its initializer uses.
    Dispatcher Events{Provider, Lifetime};
};

TEST_F(Timing, EachTimerCountsItsOwnKindOfTime) {
    PauseService pause;
    // One Unpause undoes two Pause calls. With 2 seconds paused, 10 away and 1 running, Real loses
    // 13, Unscaled 3 and Scaled 1; the last second falls while the timer itself is paused.
    for (const auto& [type, left] :
         {std::pair{TimeType::Scaled, 99}, std::pair{TimeType::Unscaled, 97}, std::pair{TimeType::Real, 87}}) {
        CountdownTimer timer{type, Provider, Lifetime};
        timer.StartFromNow(100);
        pause.Pause();
        pause.Pause();
        Host.StepSeconds(2);
        pause.Unpause();
        StayAway(10);
        Host.StepSeconds(1);
        timer.SetIsPaused(true);
        Host.StepSeconds(1);
        EXPECT_NEAR(timer.SecondsLeft().Value(), left, 1e-3);
    }
}

TEST_F(Timing, ATimerExpiresOnceAndBeforeAnybodyHearsOfTheReturn) {
    CountdownTimer timer{TimeType::Real, Provider, Lifetime};
    std::string trace;
    Events.OnApplicationPauseExit().Subscribe(Lifetime, [&] { trace += "back "; });
    timer.OnExpire().Subscribe(Lifetime, [&] {
        trace += fmt::format("({} {} {}) ", timer.SecondsLeft().Value(), timer.TimerProgress().Value(),
                             timer.IsRunning().Value());
    });
    timer.StartFromNow(5);
    StayAway(60);
    Host.Step();
    EXPECT_EQ(std::exchange(trace, {}), "(0 1 false) back ");

    // Both expire inside the call, without a frame, but only the negative one reports full
    // progress.
    timer.StartFromNow(0);
    timer.StartFromNow(-1);
    EXPECT_EQ(std::exchange(trace, {}), "(0 0 false) (0 1 false) ");

    timer.StartFromNow(0.1);
    timer.Cancel();
    Host.StepSeconds(1);
    timer.StartFromNow(0.1);
    Lifetime.Dispose();
    Host.StepSeconds(1);
    EXPECT_EQ(trace, "");
}

TEST_F(Timing, GapsWithNoFrameRateLeaveTheAverageAlone) {
    FPSProvider fps{Provider, Lifetime};
    fps.Initialize();
    Host.Step(10);
    // A long gap, none, or a clock set back reads as 0 fps. That shows in the minimum but stays
    // out of the average.
    for (const double seconds : {300, 0, -1}) {
        StayAway(seconds);
        EXPECT_EQ(fps.CurrentFps().Value(), 0) << seconds;
    }
    EXPECT_EQ(std::tuple(fps.MinFps(), fps.AverageFps(), fps.MaxFps()), std::tuple(0, 60, 60));
}

} // namespace
} // namespace Driftwood
