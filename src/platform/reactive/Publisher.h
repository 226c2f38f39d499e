#pragma once

#include "platform/reactive/Subscription.h"

#include <memory>
#include <vector>

namespace Driftwood {
class IDisposer;
}

/// The untyped machinery under Stream, Subject and ReactiveProperty, compiled once instead of once per type.
namespace Driftwood::Detail {

using Observer = std::function<void(const void* value)>;

class Source {
public:
    virtual ~Source() = default;
    virtual Subscription Subscribe(Observer observer) = 0;
};

using SourcePtr = std::shared_ptr<Source>;

/// A list of observers that any of them may change, or dispose, while it is being called.
class Publisher : public Source, public std::enable_shared_from_this<Publisher> {
public:
    Subscription Subscribe(Observer observer) override;
    void Publish(const void* value);
    void Dispose();
    void DisposeWith(IDisposer& disposer);

protected:
    /// Hands a new observer what it has missed.
    virtual void Greet(const Observer&) {}

private:
    struct Entry {
        Observer Notify;
        bool Ended = false;
    };

    void DropEnded();

    std::vector<std::shared_ptr<Entry>> _entries;
    int _publishing = 0;
    bool _hasEnded = false;
    bool _disposed = false;
};

/// A source that derives each observer's own view of `source`: `adapt` wraps the observer.
SourcePtr Adapt(SourcePtr source, std::function<Observer(Observer)> adapt);
SourcePtr Skip(SourcePtr source, int count);
SourcePtr First(SourcePtr source);
SourcePtr Merge(SourcePtr first, SourcePtr second);
SourcePtr FromFunction(std::function<Subscription(Observer)> subscribe);
Subscription Both(Subscription first, Subscription second);

} // namespace Driftwood::Detail
