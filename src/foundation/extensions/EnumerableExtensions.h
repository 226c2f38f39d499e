#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/RandomSource.h"

#include <functional>
#include <ranges>

namespace Driftwood::EnumerableExtensions {

/// Smallest key first; items with equal keys keep their order. Each key is asked for once, in the order of the input.
template <class T, class TSelector>
std::vector<T> OrderBy(const std::vector<T>& items, TSelector selector) {
    std::vector<std::pair<std::invoke_result_t<TSelector, const T&>, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(selector(items[i]), i);
    std::ranges::sort(keys);
    std::vector<T> ordered;
    ordered.reserve(items.size());
    for (const auto& key : keys) ordered.push_back(items[key.second]);
    return ordered;
}

template <class T>
std::vector<T> Shuffle(const std::vector<T>& items, RandomSource& random = Random()) {
    return OrderBy(items, [&random](const T&) { return random.Value(); });
}

template <class TKey, class TValue>
const TValue& RandomElement(const OrderedMap<TKey, TValue>& dictionary) {
    if (dictionary.empty()) throw std::out_of_range("List needs at least one entry to call Random()");
    const int count = static_cast<int>(dictionary.size());
    return dictionary.begin()[count == 1 ? 0 : Random().Range(0, count)].second;
}

/// Of several items with the smallest key, the first.
template <std::ranges::forward_range TRange, class TSelector>
std::ranges::range_value_t<TRange> MinBy(TRange&& source, TSelector selector) {
    const auto smallest = std::ranges::min_element(source, {}, selector);
    if (smallest == std::ranges::end(source)) throw std::logic_error("Sequence contains no elements");
    return *smallest;
}

/// The last chunk holds the remainder.
template <class T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, size_t chunkSize) {
    std::vector<std::vector<T>> chunks;
    for (size_t i = 0; i < source.size(); ++i) {
        if (i % chunkSize == 0) chunks.emplace_back();
        chunks.back().push_back(source[i]);
    }
    return chunks;
}

/// `first` without its earliest occurrences of the items of `second`, one for each.
template <class T>
std::vector<T> SubtractElements(std::vector<T> first, const std::vector<T>& second) {
    for (const T& item : second)
        if (const auto found = std::ranges::find(first, item); found != first.end()) first.erase(found);
    return first;
}

} // namespace Driftwood::EnumerableExtensions
