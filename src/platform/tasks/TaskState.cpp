/*
 * Carries a coroutine from its start to its outcome. SuspendUntil leaves a continuation with the
 * awaited state, whose Finish then resumes the coroutine inside that call. The final suspend
 * doesn't stop, so the promise's destructor follows at once and finishes the coroutine's own
 * state.
 */
#include "platform/tasks/TaskState.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/tasks/Scheduler.h"

namespace Driftwood::Detail {

TaskState::~TaskState() {
    if (_error && !_observed) ReportUnhandled(_error);
}

void TaskState::Finish(std::exception_ptr error) {
    if (std::exchange(_done, true)) return;
    // A continuation may drop the last outside reference to this state, so it is held until the
    // loop ends.
    const auto self = shared_from_this();
    _error = std::move(error);
    _source.Dispose();
    for (const auto& continuation : std::exchange(_continuations, {})) continuation();
}

void TaskState::Cancel() {
    Finish(std::make_exception_ptr(OperationCanceled{}));
}

void TaskState::Then(std::function<void()> continuation) {
    if (_done)
        continuation();
    else
        _continuations.push_back(std::move(continuation));
}

std::exception_ptr TaskState::TakeError() {
    _observed = true;
    return _error;
}

void TaskState::Hold(Subscription source) {
    if (!_done) _source = std::move(source);
}

PromiseBase::PromiseBase(const TaskOwner& owner, std::shared_ptr<TaskState> state, std::coroutine_handle<> handle)
    : _state(std::move(state)), _frame(std::make_shared<Frame>(handle)) {
    owner.Adopt(_frame);
}

PromiseBase::~PromiseBase() {
    _frame->Handle = nullptr;
    if (_returned)
        _state->Finish(_error);
    else
        // Not now: this is the middle of a teardown, and whoever waits may be about to go too.
        Engine::Current().Tasks().Post([state = _state] { state->Cancel(); });
}

void PromiseBase::Start::await_resume() const {
    if (Starting.Doomed) throw OperationCanceled{};
}

std::suspend_never PromiseBase::final_suspend() noexcept {
    _returned = true;
    return {};
}

void PromiseBase::SuspendUntil(TaskState& awaited) {
    // Destroying the coroutine destroys this promise and its _frame, so a local copy is used from
    // here on. The continuation's copy tells by its empty handle that the coroutine is gone.
    const std::shared_ptr<Frame> frame = _frame;
    frame->Running = false;
    if (frame->Doomed) return frame->Handle.destroy();
    awaited.Then([frame] {
        if (!frame->Handle || frame->Doomed) return;
        frame->Running = true;
        frame->Handle.resume();
    });
}

} // namespace Driftwood::Detail
