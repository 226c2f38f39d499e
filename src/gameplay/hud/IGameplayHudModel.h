#pragma once

#include "platform/reactive/Collections.h"

namespace Driftwood {

enum class HudItemType { TopHud = -1, Combo, Score, Goal, Pause };

/// Which parts of the level's HUD a tutorial's dark overlay covers. At first it covers none.
class IGameplayHudModel {
public:
    virtual ~IGameplayHudModel() = default;

    virtual void SetAllHudUnderTutorial() = 0;
    virtual void ResetHudSortingOrder() = 0;
    virtual void ShowOverTutorial(HudItemType hudItemType) = 0;
    /// True for a part that lies under the overlay.
    virtual const ReactiveDictionary<HudItemType, bool>& OverrideSorting() const = 0;
};

} // namespace Driftwood
