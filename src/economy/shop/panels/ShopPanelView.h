#pragma once

#include "foundation/panels/PanelView.h"

namespace Driftwood {

class HudCoinsView;
class ScrollView;
class ShopMoreOffersButtonView;

/// A market stall whose cards scroll under its awning, in the room that the map's HUD leaves.
class ShopPanelView final : public PanelView {
public:
    ShopPanelView(Node& node, const PanelConfigs& panels);

    HudCoinsView& HudCoins() const { return _hudCoins; }
    ShopMoreOffersButtonView& MoreOffersButtonView() const { return _moreOffersButtonView; }
    /// Lines up the cards that are put into it.
    Node& Content() const;
    void ScrollToTop();
    /// Makes the stall as tall as the room between the HUD's bars allows, or a little shorter, so that a card cut by
    /// the list's lower edge shows that there is more below. Call it once the cards that show are known.
    void FitToRoom();

private:
    Kit::PanelFrame _frame;
    ScrollView& _scrollView;
    HudCoinsView& _hudCoins;
    ShopMoreOffersButtonView& _moreOffersButtonView;
};

} // namespace Driftwood
