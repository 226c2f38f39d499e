/*
 * Runs posted actions, then checks the waits that were there at BeginFrame, then drops those that
 * are over or abandoned. BeginFrame has to come before each Update, because dropping waits
 * shortens the list that the count refers to.
 */
#include "platform/tasks/Scheduler.h"

#include "platform/core/Errors.h"

namespace Driftwood {

void Scheduler::Poll(const std::shared_ptr<Detail::TaskState>& state, std::function<bool()> isOver,
                     CancellationToken token) {
    if (token.IsCancellationRequested()) return state->Cancel();
    _waits.push_back(std::make_unique<Wait>(state, std::move(isOver), std::move(token)));
}

void Scheduler::Update() {
    // The list is emptied first, so an action posted by one of these runs at the next update.
    for (const auto& action : std::exchange(_posted, {})) RunGuarded(action);
    for (size_t i = 0; i < _dueCount; ++i) Check(*_waits[i]);
    std::erase_if(_waits, [](const auto& wait) {
        const auto state = wait->State.lock();
        return !state || state->IsDone();
    });
}

void Scheduler::Check(const Wait& wait) {
    const auto state = wait.State.lock();
    if (!state || state->IsDone()) return;
    if (wait.Token.IsCancellationRequested()) return state->Cancel();
    try {
        if (wait.IsOver && wait.IsOver()) state->Finish();
    } catch (...) {
        state->Finish(std::current_exception());
    }
}

void Scheduler::Clear() {
    _posted.clear();
    _waits.clear();
    _dueCount = 0;
}

} // namespace Driftwood
