/*
 * Declares constant properties and bool stream filters, and turns a saved map into reactive
 * properties whose changes are stored back in that map.
 */
#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"

namespace Driftwood::ReactiveExtensions {

const ReadOnlyProperty<bool>& AlwaysTrueProperty();
const ReadOnlyProperty<bool>& AlwaysFalseProperty();
const ReadOnlyProperty<int>& ZeroIntProperty();

Stream<bool> IfTrue(const Stream<bool>& stream);
Stream<bool> IfFalse(const Stream<bool>& stream);

/// One property for each entry that the savegame's dictionary has now, writing through to it.
template <class TEnum, class TValue>
OrderedMap<TEnum, ReactiveProperty<TValue>> ToReactivePersistence(OrderedMap<int, TValue>& saved) {
    OrderedMap<TEnum, ReactiveProperty<TValue>> properties;
    for (const auto& [key, value] : saved) {
        // Holds the map by reference but the key by value, so the map must outlive the properties.
        const auto store = [&saved, key](const TValue& changed) { saved[key] = changed; };
        properties.TryAdd(static_cast<TEnum>(key), ReactivePropertyWrapper<TValue>{value, store});
    }
    return properties;
}

} // namespace Driftwood::ReactiveExtensions
