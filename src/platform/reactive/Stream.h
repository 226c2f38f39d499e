#pragma once

#include "platform/reactive/Disposer.h"
#include "platform/reactive/Publisher.h"

#include <optional>
#include <type_traits>

namespace Driftwood {

/// The value of an event that carries none.
struct Unit {};

/// Values over time. Cheap to copy, and safe to keep after its publisher is gone.
///
/// Values are delivered inside the publishing call, in subscription order. While it is being called, a
/// subscriber may subscribe, unsubscribe or dispose the publisher. What it throws reaches the publisher's caller.
template <class T = Unit>
class Stream {
public:
    explicit Stream(Detail::SourcePtr source) : _source(std::move(source)) {}

    /// `observer` takes the value, or nothing. It is called for as long as the result is kept.
    template <class TObserver>
    Subscription Subscribe(TObserver observer) const {
        return _source->Subscribe([observer = std::move(observer)](const void* value) mutable {
            if constexpr (std::is_invocable_v<TObserver&, const T&>)
                observer(ValueAt(value));
            else
                observer();
        });
    }

    template <class TObserver>
    void Subscribe(IDisposer& owner, TObserver observer) const {
        owner.Add(Subscribe(std::move(observer)));
    }

    template <class TPredicate>
    Stream Where(TPredicate predicate) const {
        return Derive<T>([predicate](const T& value, const Detail::Observer& next) mutable {
            if (predicate(value)) next(&value);
        });
    }

    template <class TSelector, class TResult = std::decay_t<std::invoke_result_t<TSelector, const T&>>>
    Stream<TResult> Select(TSelector selector) const {
        return Derive<TResult>([selector](const T& value, const Detail::Observer& next) {
            const TResult result = selector(value);
            next(&result);
        });
    }

    Stream<Unit> AsUnit() const {
        return Select([](const T&) { return Unit{}; });
    }

    Stream DistinctUntilChanged() const {
        return Where(
            [last = std::optional<T>{}](const T& value) mutable { return std::exchange(last, value) != value; });
    }

    Stream Skip(int count) const { return Stream{Detail::Skip(_source, count)}; }
    /// Only the first value; the subscription then ends by itself.
    Stream First() const { return Stream{Detail::First(_source)}; }
    Stream Merge(const Stream& other) const { return Stream{Detail::Merge(_source, other._source)}; }

    /// `combine` of the latest values of both streams, whenever either publishes and both have.
    template <class TOther, class TCombine,
              class TResult = std::decay_t<std::invoke_result_t<TCombine, const T&, const TOther&>>>
    Stream<TResult> CombineLatest(const Stream<TOther>& other, TCombine combine) const {
        struct Run {
            TCombine Combine;
            Detail::Observer Next;
            std::optional<T> Left{};
            std::optional<TOther> Right{};

            void Publish() {
                if (!Left || !Right) return;
                const TResult result = Combine(*Left, *Right);
                Next(&result);
            }
        };
        return Stream<TResult>{Detail::FromFunction([self = *this, other, combine](Detail::Observer next) {
            const auto run = std::make_shared<Run>(combine, std::move(next));
            Subscription left = self.Subscribe([run](const T& value) {
                run->Left = value;
                run->Publish();
            });
            return Detail::Both(std::move(left), other.Subscribe([run](const TOther& value) {
                run->Right = value;
                run->Publish();
            }));
        })};
    }

protected:
    Detail::Source& Source() const { return *_source; }

private:
    static const T& ValueAt(const void* value) { return *static_cast<const T*>(value); }

    /// Every subscription gets its own copy of `step`, so a step may keep state.
    template <class TResult, class TStep>
    Stream<TResult> Derive(TStep step) const {
        return Stream<TResult>{Detail::Adapt(_source, [step](Detail::Observer next) -> Detail::Observer {
            return [step = step, next = std::move(next)](const void* value) mutable { step(ValueAt(value), next); };
        })};
    }

    Detail::SourcePtr _source;
};

/// The publishing end of a stream. It holds nothing: subscribers hear only what comes after them.
template <class T = Unit>
class Subject : public Stream<T> {
public:
    Subject() : Stream<T>(std::make_shared<Detail::Publisher>()) {}

    void Publish(const T& value) { Publisher().Publish(&value); }
    void Publish()
        requires std::is_same_v<T, Unit>
    {
        Publish(Unit{});
    }

    /// Drops all subscribers, present and future.
    void Dispose() { Publisher().Dispose(); }
    void AddTo(IDisposer& owner) { Publisher().DisposeWith(owner); }

private:
    Detail::Publisher& Publisher() { return static_cast<Detail::Publisher&>(this->Source()); }
};

/// A subject that hands all its past values to each new subscriber.
template <class T = Unit>
class ReplaySubject : public Stream<T> {
public:
    ReplaySubject() : Stream<T>(std::make_shared<History>()) {}

    void Publish(const T& value = {}) {
        auto& history = static_cast<History&>(this->Source());
        history.Values.push_back(value);
        history.Publish(&value);
    }

private:
    struct History final : Detail::Publisher {
        std::vector<T> Values;

        void Greet(const Detail::Observer& observer) override {
            for (const T& value : std::vector<T>{Values}) observer(&value);
        }
    };
};

} // namespace Driftwood
