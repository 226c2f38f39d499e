/*
 * Tracks input blocks by id instead of by a single flag, so overlapping holders can release in any
 * order and input stays blocked until the last id is gone.
 */
#pragma once

#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/input/RaycastBlockerView.h"
#include "foundation/logging/ILogger.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class RaycastBlockerService final : public Implements<IRaycastBlockerService> {
public:
    RaycastBlockerService(RaycastBlockerView& view, ILogger& logger);

    int Block() override;
    void Remove(int blockerId) override;
    void ClearAll() override;
    bool IsBlocked() const override { return !_blockerIds.empty(); }

private:
    void UpdateView();

    Handle<RaycastBlockerView> _view;
    std::vector<int> _blockerIds;
    // Not reset by ClearAll, so a late Remove from a holder whose id was cleared can't release a
    // newer block.
    int _nextBlockerId = 0;
};

} // namespace Driftwood
