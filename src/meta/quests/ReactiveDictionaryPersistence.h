#pragma once

#include "foundation/reactive/ReactiveExtensions.h"
#include "platform/core/Saturating.h"
#include "platform/core/TypeName.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Driftwood {

/// Observable counts by enumeration value. A key that has no count throws, and so does an amount that isn't positive.
template <class TEnum>
class IReactiveDictionaryPersistence {
public:
    virtual ~IReactiveDictionaryPersistence() = default;

    virtual ReactiveProperty<int>& Get(TEnum type) = 0;
    virtual void Add(int amount, TEnum type) = 0;
    virtual void Subtract(int amount, TEnum type) = 0;
};

/// Writes through to a map of the savegame. It knows only the keys that the map has at construction.
template <class TEnum>
class ReactiveDictionaryPersistence final : public IReactiveDictionaryPersistence<TEnum> {
public:
    explicit ReactiveDictionaryPersistence(OrderedMap<int, int>& saved)
        : _counts(ReactiveExtensions::ToReactivePersistence<TEnum>(saved)) {}

    ReactiveProperty<int>& Get(TEnum type) override {
        if (ReactiveProperty<int>* count = _counts.Find(type)) return *count;
        throw std::out_of_range(
            fmt::format("The {} {} is not implemented.", SimpleName(TypeName<TEnum>()), ToString(type)));
    }
    void Add(int amount, TEnum type) override { Change(type, Positive(amount)); }
    void Subtract(int amount, TEnum type) override { Change(type, -Positive(amount)); }

private:
    static int Positive(int amount) {
        if (amount <= 0) throw std::invalid_argument("Amount has to be greater than zero.");
        return amount;
    }
    void Change(TEnum type, int change) { Get(type).SetValue(SaturatingAdd(Get(type).Value(), change)); }

    OrderedMap<TEnum, ReactiveProperty<int>> _counts;
};

} // namespace Driftwood
