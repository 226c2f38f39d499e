#pragma once

#include "platform/reactive/Stream.h"

namespace Driftwood {

/// A value and the stream of its changes. A new subscriber gets the current value at once.
///
/// Copies share the value, and keep it readable after its owner is gone.
template <class T>
class ReadOnlyProperty : public Stream<T> {
public:
    /// A property that never changes.
    explicit ReadOnlyProperty(T value) : Stream<T>(std::make_shared<Cell>(std::move(value))) {}

    const T& Value() const { return Shared().Value; }
    /// Without the value that the property has at the moment of subscribing.
    Stream<T> Changes() const { return this->Skip(1); }

protected:
    struct Cell final : Detail::Publisher {
        explicit Cell(T value) : Value(std::move(value)) {}

        void Greet(const Detail::Observer& observer) override {
            const T current = Value;
            observer(&current);
        }

        T Value;
        std::function<void(const T&)> WriteThrough;
    };

    Cell& Shared() const { return static_cast<Cell&>(this->Source()); }
};

/// The writing end of a property. Setting the value it already has publishes nothing.
template <class T>
class ReactiveProperty : public ReadOnlyProperty<T> {
public:
    explicit ReactiveProperty(T value = {}) : ReadOnlyProperty<T>(std::move(value)) {}

    void SetValue(T value) {
        if (!(value == this->Value())) SetValueAndForceNotify(std::move(value));
    }

    void SetValueAndForceNotify(T value) {
        auto& cell = this->Shared();
        if (cell.WriteThrough) cell.WriteThrough(value);
        cell.Value = value;
        cell.Publish(&value);
    }

    /// Drops all subscribers, present and future. The value can still be read and set.
    void Dispose() { this->Shared().Dispose(); }
    void AddTo(IDisposer& owner) { this->Shared().DisposeWith(owner); }
};

/// A property that hands every change to `setter` before it takes or publishes it: the bridge to the savegame.
template <class T>
class ReactivePropertyWrapper : public ReactiveProperty<T> {
public:
    ReactivePropertyWrapper(T initialValue, std::function<void(const T&)> setter)
        : ReactiveProperty<T>(std::move(initialValue)) {
        this->Shared().WriteThrough = std::move(setter);
    }

    /// Starts from `field` and keeps it up to date.
    explicit ReactivePropertyWrapper(T& field)
        : ReactivePropertyWrapper(field, [&field](const T& value) { field = value; }) {}
};

/// A property that follows `source` for as long as `owner` lasts.
template <class T>
ReadOnlyProperty<T> ToProperty(const Stream<T>& source, IDisposer& owner) {
    ReactiveProperty<T> property;
    source.Subscribe(owner, [property](const T& value) mutable { property.SetValue(value); });
    return property;
}

} // namespace Driftwood
