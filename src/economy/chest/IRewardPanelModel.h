#pragma once

#include "economy/items/ItemDto.h"
#include "platform/reactive/Stream.h"

#include <vector>

namespace Driftwood {

/// Decides when the chest panel opens: at once for a star chest, and on request for a quest's reward.
class IRewardPanelModel {
public:
    virtual ~IRewardPanelModel() = default;

    /// Each list opens the panel with those items, within the call.
    virtual const Stream<std::vector<ItemDto>>& DisplayReward() const = 0;
    /// Shows the latest quest reward. Returns false, and opens nothing, if there has been none.
    virtual bool ShowQuestRewards() = 0;
};

} // namespace Driftwood
