/*
 * Keeps waiting map actions in order and passes over those whose owner's token is cancelled.
 */
#include "meta/actions/MapActionQueue.h"

#include <algorithm>
#include <stdexcept>

namespace Driftwood {

void MapActionQueue::Enqueue(const IDisposer& owner, Action action) {
    _entries.push_back({owner.Token(), std::move(action)});
}

bool MapActionQueue::IsEmpty() const {
    // Stale entries may still be stored, so the container's own size would not do. No entries also
    // counts as empty.
    return std::ranges::all_of(_entries, &Entry::IsStale);
}

MapActionQueue::Action MapActionQueue::Dequeue() {
    // Stale entries are removed first, so the front is the oldest action that may still run.
    std::erase_if(_entries, std::mem_fn(&Entry::IsStale));
    if (_entries.empty()) throw std::logic_error("No map action is waiting");
    Action action = std::move(_entries.front().Run);
    _entries.pop_front();
    return action;
}

} // namespace Driftwood
