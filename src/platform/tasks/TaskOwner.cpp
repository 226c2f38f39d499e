/*
 * Marks an owner's coroutines as doomed and destroys the suspended ones, while a running one,
 * which can't be destroyed from within itself, is left for SuspendUntil to destroy at its next
 * wait.
 */
#include "platform/tasks/TaskOwner.h"

#include "platform/tasks/TaskState.h"

namespace Driftwood {

void TaskOwner::StopTasks() {
    _stopped = true;
    for (const auto& frame : _frames) frame->Doomed = true;
}

void TaskOwner::EndTasks() {
    StopTasks();
    for (const auto& frame : std::exchange(_frames, {}))
        if (frame->Handle && !frame->Running) frame->Handle.destroy();
}

void TaskOwner::Adopt(const std::shared_ptr<Detail::Frame>& frame) const {
    frame->Doomed = _stopped;
    std::erase_if(_frames, [](const auto& old) { return !old->Handle; });
    _frames.push_back(frame);
}

} // namespace Driftwood
