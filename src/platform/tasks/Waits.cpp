/*
 * Builds the waits out of bare task states that the scheduler or other tasks finish. The timed
 * ones and NextFrame come down to WaitUntil, which hands a condition to the scheduler, while
 * WhenAll hangs continuations on the tasks it is given.
 */
#include "platform/tasks/Waits.h"

#include "platform/Engine.h"
#include "platform/tasks/Scheduler.h"

namespace Driftwood {
namespace {

Task<> Countdown(double seconds, float FrameTime::* delta, CancellationToken token) {
    // Frame times are rounded; without the slack, half a second could take 31 frames.
    constexpr double KSlack = 1e-4;
    // The lambda keeps the time left: 0.1 seconds with frames of 0.05 ends at the second check.
    return WaitUntil([seconds, delta]() mutable { return (seconds -= Time().*delta) <= KSlack; }, std::move(token));
}

} // namespace

Task<> Delay(double seconds, CancellationToken token) {
    return Countdown(seconds, &FrameTime::DeltaTime, std::move(token));
}

Task<> DelayUnscaled(double seconds, CancellationToken token) {
    return Countdown(seconds, &FrameTime::UnscaledDeltaTime, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return WaitUntil([] { return true; }, std::move(token));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    const auto state = std::make_shared<Task<>::State>();
    Engine::Current().Tasks().Poll(state, std::move(condition), std::move(token));
    return Task<>{state};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) return {};
    const auto all = std::make_shared<Task<>::State>();
    const auto left = std::make_shared<size_t>(tasks.size());
    for (const Task<>& task : tasks) {
        // The link back is weak because `all` holds the tasks and they hold this continuation; a
        // strong one would keep them all alive in a circle. The plain pointer `one` is used only
        // while `all` is unfinished and so still holds the tasks.
        task.SharedState()->Then([weak = std::weak_ptr{all}, left, one = task.SharedState().get()] {
            const auto waiting = weak.lock();
            if (!waiting || waiting->IsDone()) return;
            if (!one->Succeeded() || --*left == 0) waiting->Finish(one->TakeError());
        });
    }
    all->Hold(Subscription{[tasks = std::move(tasks)] {}});
    return Task<>{all};
}

Task<> WithCancellation(Task<> task, CancellationToken token) {
    // The wait gets a state of its own, so cancelling it leaves the task's state alone.
    Task<> wait = WhenAll({std::move(task)});
    Detail::CancelOn(wait.SharedState(), std::move(token));
    return wait;
}

void Detail::CancelOn(const std::shared_ptr<TaskState>& state, CancellationToken token) {
    Engine::Current().Tasks().Poll(state, nullptr, std::move(token));
}

} // namespace Driftwood
