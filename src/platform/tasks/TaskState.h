#pragma once

#include "platform/reactive/Subscription.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace Driftwood {
class TaskOwner;
}

/// The machinery under Task.
namespace Driftwood::Detail {

/// The outcome of a task, shared by whoever produces it and whoever waits for it.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Reports a failure that nobody looked at.
    ~TaskState();

    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && !_error; }

    /// Runs the continuations. Only the first call counts.
    void Finish(std::exception_ptr error = nullptr);
    void Cancel();
    /// Runs at once if the task is done.
    void Then(std::function<void()> continuation);
    /// The failure, if any, which is from now on the caller's to handle.
    std::exception_ptr TakeError();
    /// Whatever feeds this task; let go when the task is done or nobody wants it any more.
    void Hold(Subscription source);

private:
    std::vector<std::function<void()>> _continuations;
    Subscription _source;
    std::exception_ptr _error;
    bool _done = false;
    bool _observed = false;
};

template <class T>
struct ValueState : TaskState {
    std::optional<T> Value;
};

template <>
struct ValueState<void> : TaskState {};

/// A coroutine, as its owner and the tasks that it waits for see it.
struct Frame {
    std::coroutine_handle<> Handle;
    bool Running = true;
    /// The owner has gone: the coroutine is never resumed, and is destroyed as soon as it is suspended.
    bool Doomed = false;
};

class PromiseBase {
public:
    PromiseBase(const TaskOwner& owner, std::shared_ptr<TaskState> state, std::coroutine_handle<> handle);
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    struct Start : std::suspend_never {
        const Frame& Starting;
        void await_resume() const;
    };

    Start initial_suspend() const { return {{}, *_frame}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { _error = std::current_exception(); }

    bool IsDoomed() const { return _frame->Doomed; }
    /// Destroys the coroutine, and so this promise, if it is doomed.
    void SuspendUntil(TaskState& awaited);

protected:
    const std::shared_ptr<TaskState>& State() const { return _state; }

private:
    std::shared_ptr<TaskState> _state;
    std::shared_ptr<Frame> _frame;
    std::exception_ptr _error;
    bool _returned = false;
};

} // namespace Driftwood::Detail
