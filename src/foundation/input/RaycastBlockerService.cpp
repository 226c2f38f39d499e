/*
 * Keeps the list of live blocker ids and follows each change to it with UpdateView, so the view is
 * visible just while the list has entries.
 */
#include "foundation/input/RaycastBlockerService.h"

namespace Driftwood {

RaycastBlockerService::RaycastBlockerService(RaycastBlockerView& view, ILogger& logger) : _view(view) {
    logger.SetTag("RaycastBlocker").SetIsEnabled(false);
    // The list is still empty here, so this hides the view from the start.
    UpdateView();
}

int RaycastBlockerService::Block() {
    const int id = _blockerIds.emplace_back(_nextBlockerId++);
    UpdateView();
    return id;
}

void RaycastBlockerService::Remove(int blockerId) {
    std::erase(_blockerIds, blockerId);
    UpdateView();
}

void RaycastBlockerService::ClearAll() {
    _blockerIds.clear();
    UpdateView();
}

void RaycastBlockerService::UpdateView() {
    // Without a view the ids are still tracked.
    if (_view) _view->SetVisible(IsBlocked());
}

} // namespace Driftwood
