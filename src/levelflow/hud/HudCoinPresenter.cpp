/*
 * Ties the coin counter to its view: each published amount becomes formatted text, and a tap opens
 * the shop.
 */
#include "levelflow/hud/HudCoinPresenter.h"

#include "foundation/panels/IPanelManagementService.h"
#include "levelflow/hud/HudCoinsView.h"
#include "levelflow/hud/IHudCoinModel.h"
#include "levelflow/text/Formatter.h"

namespace Driftwood {

class ShopPanelView;

HudCoinPresenter::HudCoinPresenter(HudCoinsView& view, IDisposer& disposer, const IHudCoinModel& model,
                                   IPanelManagementService& panels) {
    // The callbacks capture the view and the panel service, not the presenter, so those two must
    // live until the disposer is disposed.
    model.DelayedAmount().Subscribe(disposer,
                                    [&view](int coins) { view.SetCoinsAmount(Formatter::Coins(coins, false, false)); });
    view.Button().OnButtonClicked().Subscribe(disposer, [&panels] { panels.Open<ShopPanelView>(); });
}

} // namespace Driftwood
