/*
 * Keeps one flag for each HUD part that tells whether a tutorial's overlay covers it, and hands
 * the flags out as an observable map.
 */
#pragma once

#include "gameplay/hud/IGameplayHudModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class GameplayHudModel final : public Implements<IGameplayHudModel> {
public:
    // Fills the map at once, so that a reader that walks the entries finds all five parts.
    GameplayHudModel() { SetAll(false); }

    void SetAllHudUnderTutorial() override { SetAll(true); }
    void ResetHudSortingOrder() override { SetAll(false); }
    void ShowOverTutorial(HudItemType hudItemType) override { _overrideSorting.Set(hudItemType, false); }
    const ReactiveDictionary<HudItemType, bool>& OverrideSorting() const override { return _overrideSorting; }

private:
    void SetAll(bool underTutorial) {
        using enum HudItemType;
        for (const HudItemType item : {TopHud, Combo, Goal, Pause, Score}) _overrideSorting.Set(item, underTutorial);
    }

    ReactiveDictionary<HudItemType, bool> _overrideSorting;
};

} // namespace Driftwood
