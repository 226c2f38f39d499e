#pragma once

#include "platform/tasks/Task.h"

namespace Driftwood {

/// The waits that the main loop checks once a frame. Game code uses it through Waits.h.
class Scheduler {
public:
    /// From the next frame on, cancels `state` when the token says so and finishes it when `isOver` does.
    /// A wait that nobody holds any more is dropped without `isOver` being asked again.
    void Poll(const std::shared_ptr<Detail::TaskState>& state, std::function<bool()> isOver, CancellationToken token);
    /// Runs the action at the next update.
    void Post(std::function<void()> action) { _posted.push_back(std::move(action)); }

    void BeginFrame() { _dueCount = _waits.size(); }
    void Update();
    void Clear();

private:
    struct Wait {
        std::weak_ptr<Detail::TaskState> State;
        std::function<bool()> IsOver;
        CancellationToken Token;
    };

    static void Check(const Wait& wait);

    std::vector<std::unique_ptr<Wait>> _waits;
    std::vector<std::function<void()>> _posted;
    size_t _dueCount = 0;
};

} // namespace Driftwood
