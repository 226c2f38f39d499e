#pragma once

#include "levelflow/hud/IHudCoinPresenterFactory.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class IHudCoinModel;
class IPanelManagementService;

/// Keeps nothing itself: its subscriptions last as long as the disposer.
class HudCoinPresenter {
public:
    HudCoinPresenter(HudCoinsView& view, IDisposer& disposer, const IHudCoinModel& model,
                     IPanelManagementService& panels);
    virtual ~HudCoinPresenter() = default;
};

using HudCoinPresenterFactory = CustomFactory<HudCoinPresenter, IHudCoinPresenterFactory>;

} // namespace Driftwood
