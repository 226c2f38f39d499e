/*
 * Delivers untyped values to a list of observers, and builds derived sources by wrapping the
 * observer or the act of subscribing. Ending an observer only marks its entry; DropEnded removes
 * marked entries once no Publish is running, which keeps indexes valid while observers change the
 * list. Derived sources make their state anew for each subscription, so subscribers do not disturb
 * each other.
 */
#include "platform/reactive/Publisher.h"

#include "platform/core/ScopeExit.h"
#include "platform/reactive/Disposer.h"

namespace Driftwood::Detail {

Subscription Publisher::Subscribe(Observer observer) {
    if (_disposed) return {};
    // Held because the greeting may drop the last other owner of this publisher.
    const auto self = shared_from_this();
    const auto entry = _entries.emplace_back(std::make_shared<Entry>(std::move(observer)));
    // Made before the greeting, so that its destructor ends the entry if Greet throws. It refers
    // weakly to both, so keeping it keeps neither alive.
    Subscription subscription{[weakSelf = weak_from_this(), weakEntry = std::weak_ptr{entry}] {
        const auto publisher = weakSelf.lock();
        const auto ended = weakEntry.lock();
        if (!publisher || !ended) return;
        ended->Ended = publisher->_hasEnded = true;
        publisher->DropEnded();
    }};
    Greet(entry->Notify);
    return subscription;
}

void Publisher::Publish(const void* value) {
    const auto self = shared_from_this();
    ++_publishing;
    // Runs even if an observer throws, and before self lets go of the publisher.
    const ScopeExit finish{[this] {
        --_publishing;
        DropEnded();
    }};
    // By index, and only as far as the list reached at the start: observers may join meanwhile.
    for (size_t i = 0, count = _entries.size(); i < count; ++i)
        if (!_entries[i]->Ended) _entries[i]->Notify(value);
}

void Publisher::Dispose() {
    _disposed = _hasEnded = true;
    for (const auto& entry : _entries) entry->Ended = true;
    DropEnded();
}

void Publisher::DisposeWith(IDisposer& disposer) {
    disposer.OnDisposal([weak = weak_from_this()] {
        if (const auto publisher = weak.lock()) publisher->Dispose();
    });
}

void Publisher::DropEnded() {
    // The count is tested first, so during a Publish the flag stays set for the outermost call to
    // act on.
    if (_publishing > 0 || !std::exchange(_hasEnded, false)) return;
    // Freeing an observer's captures may unsubscribe others, so that waits until the list is in order.
    const auto before = _entries;
    std::erase_if(_entries, [](const auto& entry) { return entry->Ended; });
}

SourcePtr FromFunction(std::function<Subscription(Observer)> subscribe) {
    struct FunctionSource final : Source {
        std::function<Subscription(Observer)> Function;
        Subscription Subscribe(Observer observer) override { return Function(std::move(observer)); }
    };
    const auto source = std::make_shared<FunctionSource>();
    source->Function = std::move(subscribe);
    return source;
}

SourcePtr Adapt(SourcePtr source, std::function<Observer(Observer)> adapt) {
    return FromFunction([source = std::move(source), adapt = std::move(adapt)](Observer observer) {
        return source->Subscribe(adapt(std::move(observer)));
    });
}

SourcePtr Skip(SourcePtr source, int count) {
    return Adapt(std::move(source), [count](Observer observer) -> Observer {
        // With count 2, the values 5, 6 and 7 reach the observer as 7 alone.
        return [left = count, observer = std::move(observer)](const void* value) mutable {
            if (left > 0)
                --left;
            else
                observer(value);
        };
    });
}

SourcePtr First(SourcePtr source) {
    struct Run {
        Subscription Upstream;
        bool Delivered = false;
    };
    return FromFunction([source = std::move(source)](Observer observer) {
        const auto run = std::make_shared<Run>();
        run->Upstream = source->Subscribe([run, observer = std::move(observer)](const void* value) {
            // A greeting can bring several values before Upstream is assigned; the flag lets only
            // the first through.
            if (std::exchange(run->Delivered, true)) return;
            run->Upstream.Dispose();
            observer(value);
        });
        // If the value came during Subscribe, the Dispose in the observer found Upstream still
        // empty, so it is ended here.
        if (run->Delivered) run->Upstream.Dispose();
        return Subscription{[run] { run->Upstream.Dispose(); }};
    });
}

SourcePtr Merge(SourcePtr first, SourcePtr second) {
    return FromFunction([first = std::move(first), second = std::move(second)](Observer observer) {
        // Both upstreams share one observer, as copies would each have their own state, such as
        // the count in Skip.
        const Observer forward = [shared = std::make_shared<Observer>(std::move(observer))](const void* value) {
            (*shared)(value);
        };
        Subscription toFirst = first->Subscribe(forward);
        return Both(std::move(toFirst), second->Subscribe(forward));
    });
}

Subscription Both(Subscription first, Subscription second) {
    // Shared because std::function needs a copyable callable and a Subscription can only be moved.
    const auto both = std::make_shared<std::pair<Subscription, Subscription>>(std::move(first), std::move(second));
    return Subscription{[both] {
        both->first.Dispose();
        both->second.Dispose();
    }};
}

} // namespace Driftwood::Detail
