/*
 * Debug options for ads: one button opens the mediation debugger, another forces the state of
 * rewarded videos.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "economy/ads/IAdService.h"
#include "economy/ads/IMediationService.h"

namespace Driftwood {

class AdsCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Ads";

    AdsCheatContainer(ICheatMediationService& mediation, ICheatAdService& ads) : CheatContainer(KCategoryName) {
        AddMethod("MediationDebugger", [&mediation] { mediation.ShowMediationDebugger(); });
        // The names must follow the order of the enumerators, counted from 0. Choosing one changes
        // just the field; the ad service hears of it when CheatVideoState is pressed.
        AddEnumProperty("VideoState", _videoState, {"Available", "Loading", "NotAvailable", "NoInternet"});
        AddMethod("CheatVideoState", [this, &ads] { ads.SetState(_videoState); });
    }

private:
    RewardedVideoState _videoState = RewardedVideoState::Available;
};

} // namespace Driftwood
