#pragma once

#include <memory>
#include <vector>

namespace Driftwood {
namespace Detail {
struct Frame;
class PromiseBase;
} // namespace Detail

/// The base of every class with coroutine methods, whose tasks it owns.
///
/// Once its tasks are ended, the suspended ones are destroyed and never resumed, a running one goes at its next
/// wait, and new ones don't start. A container does that to the objects it made, and a node to its components.
class TaskOwner {
public:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    /// Keeps the tasks from going on, without running their destructors yet.
    void StopTasks();
    void EndTasks();

protected:
    ~TaskOwner() { EndTasks(); }

private:
    friend class Detail::PromiseBase;

    void Adopt(const std::shared_ptr<Detail::Frame>& frame) const;

    mutable std::vector<std::shared_ptr<Detail::Frame>> _frames;
    bool _stopped = false;
};

} // namespace Driftwood
