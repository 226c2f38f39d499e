#pragma once

#include "platform/reactive/Stream.h"
#include "platform/tasks/Task.h"

/// What a task can wait for. A wait whose token is cancelled fails with OperationCanceled, which ends the task.
namespace Driftwood {

/// Counts scaled time, so it stands still while the game is paused. Takes at least until the next frame.
Task<> Delay(double seconds, CancellationToken token = {});
Task<> DelayUnscaled(double seconds, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
/// Asks once a frame, starting with the next one.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
/// Fails as soon as one of the tasks does.
Task<> WhenAll(std::vector<Task<>> tasks);
/// Makes the wait for a task cancellable; the task itself runs on.
Task<> WithCancellation(Task<> task, CancellationToken token);

namespace Detail {
void CancelOn(const std::shared_ptr<TaskState>& state, CancellationToken token);
}

/// The stream's next value (a property's current one). The waiting task goes on inside the publishing call.
template <class T>
Task<T> NextValue(const Stream<T>& stream, CancellationToken token = {}) {
    const auto state = std::make_shared<Detail::ValueState<T>>();
    state->Hold(stream.Subscribe([weak = std::weak_ptr{state}, token](const T& value) {
        const auto waiting = weak.lock();
        if (!waiting || waiting->IsDone() || token.IsCancellationRequested()) return;
        waiting->Value = value;
        waiting->Finish();
    }));
    Detail::CancelOn(state, std::move(token));
    return Task<T>{state};
}

} // namespace Driftwood
