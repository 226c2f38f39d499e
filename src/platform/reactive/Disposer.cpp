/*
 * Ties subscriptions and a cancellation token to one lifetime, where Dispose is final and Restart
 * runs the same ending but leaves the state open for new items.
 */
#include "platform/reactive/Disposer.h"

#include <stdexcept>
#include <vector>

namespace Driftwood {

struct Disposer::State {
    std::vector<Subscription> Items;
    CancellationSource Cancellation;
    bool Disposed = false;

    // An item may add to this disposer, or destroy it: nothing here is touched once the first has run.
    void EndItems() {
        for (Subscription& item : std::exchange(Items, {})) item.Dispose();
    }

    void Dispose() {
        // Set before anything runs, so a nested Dispose returns and a late Add keeps nothing.
        if (std::exchange(Disposed, true)) return;
        Cancellation.Cancel();
        EndItems();
    }
};

Disposer::Disposer() : _state(std::make_shared<State>()) {}

Disposer::~Disposer() {
    Dispose();
}

void Disposer::Add(Subscription subscription) {
    // After disposal the argument is not moved from, so its own destructor ends it.
    if (!_state->Disposed) _state->Items.push_back(std::move(subscription));
}

CancellationToken Disposer::Token() const {
    if (_state->Disposed) throw std::logic_error("The disposer has been disposed");
    return _state->Cancellation.Token();
}

bool Disposer::IsDisposed() const {
    return _state->Disposed;
}

void Disposer::Dispose() {
    _state->Dispose();
}

void Disposer::DisposeWith(IDisposer& parent) {
    parent.OnDisposal([weak = std::weak_ptr{_state}] {
        if (const auto state = weak.lock()) state->Dispose();
    });
}

void Disposer::Restart() {
    if (_state->Disposed) return;
    // The new source is in place before the old one is cancelled. Disposed stays false, so what is
    // added while the old items end is kept.
    std::exchange(_state->Cancellation, {}).Cancel();
    _state->EndItems();
}

} // namespace Driftwood
