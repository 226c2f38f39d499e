#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Driftwood {

/// A small map that keeps insertion order, for everything whose order is saved or seen.
///
/// Look-ups are linear. As with a vector, adding or removing an entry invalidates references to the others.
template <class TKey, class TValue>
class OrderedMap {
public:
    using Entry = std::pair<TKey, TValue>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const TValue* Find(const TKey& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    TValue* Find(const TKey& key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }
    bool Contains(const TKey& key) const { return Find(key) != nullptr; }

    const TValue& At(const TKey& key) const {
        if (const TValue* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    TValue& At(const TKey& key) { return const_cast<TValue&>(std::as_const(*this).At(key)); }

    TValue ValueOr(const TKey& key, TValue fallback) const {
        const TValue* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds the key with a default value if it is missing.
    TValue& operator[](const TKey& key) {
        if (TValue* value = Find(key)) return *value;
        return _entries.emplace_back(key, TValue{}).second;
    }

    /// Returns false, and changes nothing, if the key is there already.
    bool TryAdd(TKey key, TValue value) {
        if (Contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const TKey& key) {
        return std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

} // namespace Driftwood
