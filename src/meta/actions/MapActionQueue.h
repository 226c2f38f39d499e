#pragma once

#include "platform/reactive/Disposer.h"
#include "platform/tasks/Task.h"

#include <deque>
#include <functional>

namespace Driftwood {

/// What waits to happen on the map once it has calmed down, oldest first.
class MapActionQueue {
public:
    /// Starts the action and returns its end: `Task<>{}` for one that is over at once.
    using Action = std::function<Task<>()>;

    /// The action is dropped, unrun, when `owner` is disposed or cleared, so it may capture whatever lasts as long.
    void Enqueue(const IDisposer& owner, Action action);
    bool IsEmpty() const;
    /// Throws if the queue is empty.
    Action Dequeue();

private:
    struct Entry {
        bool IsStale() const { return OwnerToken.IsCancellationRequested(); }

        CancellationToken OwnerToken;
        Action Run;
    };

    std::deque<Entry> _entries;
};

} // namespace Driftwood
