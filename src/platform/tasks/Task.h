#pragma once

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/TaskOwner.h"
#include "platform/tasks/TaskState.h"

#include <type_traits>

namespace Driftwood {

/// Something that ends later, with a value, a failure or a cancellation. Copies refer to the same task.
///
/// A coroutine that returns one starts at once and runs to its first wait. It must be a method of a TaskOwner, or
/// take one as its first parameter, and it belongs to that owner, not to its caller: dropping the Task doesn't stop
/// it, and if the owner goes, whoever waits for it is cancelled. Take parameters that are used after a wait by value.
template <class T = void>
class [[nodiscard]] Task {
public:
    using State = Detail::ValueState<T>;

    /// A task that has succeeded already.
    Task()
        requires std::is_void_v<T>
        : _state(std::make_shared<State>()) {
        _state->Finish();
    }
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }
    bool Succeeded() const { return _state->Succeeded(); }
    /// Lets the task run on with nobody waiting. If it fails, the failure is logged.
    void Forget() const {}

    /// Only once the task is done. Throws what it failed with.
    T Result() const {
        if (const auto error = _state->TakeError()) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return *_state->Value;
    }

    const std::shared_ptr<State>& SharedState() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

/// A task that is ended by hand. Whoever waits for it goes on inside that call. Only the first outcome counts.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>{_state}; }

    template <class... TValue>
    void TrySetResult(TValue&&... value) const {
        if (_state->IsDone()) return;
        if constexpr (!std::is_void_v<T>) _state->Value.emplace(std::forward<TValue>(value)...);
        _state->Finish();
    }

private:
    std::shared_ptr<Detail::ValueState<T>> _state = std::make_shared<Detail::ValueState<T>>();
};

namespace Detail {

template <class T>
struct Awaiter {
    PromiseBase& Waiting;
    Task<T> Awaited;

    bool await_ready() const { return Awaited.IsDone() && !Waiting.IsDoomed(); }
    void await_suspend(std::coroutine_handle<>) const { Waiting.SuspendUntil(*Awaited.SharedState()); }
    T await_resume() const { return Awaited.Result(); }
};

template <class T>
struct Returning : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<ValueState<T>&>(*State()).Value.emplace(std::move(value)); }
};

template <>
struct Returning<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class T>
struct Promise : Returning<T> {
    Promise(const TaskOwner& owner, const auto&...)
        : Returning<T>(owner, std::make_shared<ValueState<T>>(), std::coroutine_handle<Promise>::from_promise(*this)) {}

    Task<T> get_return_object() { return Task<T>{std::static_pointer_cast<ValueState<T>>(this->State())}; }

    template <class TResult>
    Awaiter<TResult> await_transform(Task<TResult> task) {
        return {*this, std::move(task)};
    }

    /// Tweens, and anything else that can say when it has finished.
    template <class TRunning>
        requires requires(const TRunning& running) { running.Finished(); }
    Awaiter<void> await_transform(const TRunning& running) {
        return {*this, running.Finished()};
    }
};

} // namespace Detail
} // namespace Driftwood

template <class T, class TOwner, class... TParameters>
struct std::coroutine_traits<Driftwood::Task<T>, TOwner, TParameters...> {
    static_assert(std::is_convertible_v<TOwner, const Driftwood::TaskOwner&>,
                  "A coroutine must be a method of a class that derives publicly from TaskOwner; it can't be a lambda");
    using promise_type = Driftwood::Detail::Promise<T>;
};
