/*
 * Lays out the offer panel: a titled frame with a text, a close button and the bundle card.
 */
#include "economy/shop/panels/ProgressionOfferPanelView.h"

#include "economy/shop/cards/ShopBundleIapPackageView.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "platform/text/Localization.h"

namespace Driftwood {

// The card takes its width from its parent, so it sits in a holder node that is 790 wide.
ProgressionOfferPanelView::ProgressionOfferPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _paper(AddFrame(950, Localize("offer_title")).Paper),
      _packageView(_paper.AddChild(Place::Bottom({0, 340}, {790, 0})).AddChild().Add<ShopBundleIapPackageView>()) {
    KeepClearOf(MainScreenLayout::KHudBars);
    Kit::AddLabel(_paper, "_bodyText", Localize("offer_body"), Theme::KBody,
                  Place::Top({0, -226}, {Theme::KContentWidth, 140}));
    AddCloseButton(_paper);
}

} // namespace Driftwood
