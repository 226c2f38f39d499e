#pragma once

#include "platform/reactive/Subscription.h"
#include "platform/tasks/Cancellation.h"

#include <memory>

namespace Driftwood {

/// The owner of a lifetime. Every container has one; subscriptions and waits are tied to it.
class IDisposer {
public:
    virtual ~IDisposer() = default;

    /// Ends the subscription when the disposer is disposed, or at once if it has been.
    virtual void Add(Subscription subscription) = 0;
    /// Cancelled on disposal. Asking a disposed disposer for it throws.
    virtual CancellationToken Token() const = 0;

    void OnDisposal(std::function<void()> callback) { Add(Subscription{std::move(callback)}); }
};

/// A disposer that can be emptied and used again: clear it to cancel the previous run of a repeatable action.
class ITransientDisposer : public virtual IDisposer {
public:
    /// Cancels the token, ends what was added, and starts afresh with a new token.
    virtual void Clear() = 0;
};

/// Disposing cancels the token, then ends what was added, in the order of adding. Destruction disposes.
class Disposer : public virtual IDisposer {
public:
    Disposer();
    Disposer(const Disposer&) = delete;
    Disposer& operator=(const Disposer&) = delete;
    ~Disposer() override;

    void Add(Subscription subscription) override;
    CancellationToken Token() const override;
    bool IsDisposed() const;
    void Dispose();

protected:
    void DisposeWith(IDisposer& parent);
    void Restart();

private:
    struct State;

    std::shared_ptr<State> _state;
};

/// Disposed with its parent. Either of the two may be destroyed first.
class TransientDisposer final : public Disposer, public ITransientDisposer {
public:
    explicit TransientDisposer(IDisposer& parent) { DisposeWith(parent); }

    void Clear() override { Restart(); }
};

} // namespace Driftwood
