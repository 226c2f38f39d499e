#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// A list whose length can be observed.
template <class T>
class ReactiveCollection {
public:
    const ReadOnlyProperty<int>& Count() const { return _count; }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }

    void Add(T item) {
        _items.push_back(std::move(item));
        Recount();
    }

    /// Removes the first item that equals `item`, if there is one.
    bool Remove(const T& item) {
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) return false;
        _items.erase(found);
        Recount();
        return true;
    }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    void Recount() { _count.SetValue(static_cast<int>(_items.size())); }

    std::vector<T> _items;
    ReactiveProperty<int> _count;
};

/// A map, in insertion order, whose writes can be observed.
template <class TKey, class TValue>
class ReactiveDictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    const OrderedMap<TKey, TValue>& Entries() const { return _entries; }
    /// Every write, with its key and new value, whether or not the value differs.
    const Stream<Entry>& OnSet() const { return _onSet; }

    void Set(const TKey& key, const TValue& value) {
        _entries[key] = value;
        _onSet.Publish({key, value});
    }

private:
    OrderedMap<TKey, TValue> _entries;
    Subject<Entry> _onSet;
};

} // namespace Driftwood
