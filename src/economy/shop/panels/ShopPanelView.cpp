#include "economy/shop/panels/ShopPanelView.h"

#include "economy/shop/panels/ShopMoreOffersButtonView.h"
#include "levelflow/hud/HudCoinsView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackLayout.h"

namespace Driftwood {
namespace {

constexpr float KHeight = 1740;
constexpr float KCardSpacing = 30;
/// Lets the first card come out from under the awning, and the last one from under the coins.
constexpr float KListPadding = 76;

ScrollView& AddCardList(Node& paper) {
    ScrollView& list = paper.AddChild("Cards", Place::Fill({70, 130, 70, 66})).Add<ScrollView>();
    list.Content().Add<StackLayout>(StackLayout::Axis::Vertical, KCardSpacing, KListPadding);
    return list;
}

} // namespace

ShopPanelView::ShopPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _frame(AddFrame(KHeight, Localize("shop_title"))),
      _scrollView(AddCardList(_frame.Paper)),
      _hudCoins(_frame.Paper.AddChild(Place::Bottom({0, 40}, HudCoinsView::KSize)).Add<HudCoinsView>()),
      _moreOffersButtonView(Content().AddChild(Place::Center({}, {480, 124})).Add<ShopMoreOffersButtonView>()) {
    Kit::AddImage(_frame.Paper, "shop/awning", Place::Top({0, -112}, {880, 150}));
    _frame.Ribbon.Transform().SetParent(_frame.Paper, false);
    AddCloseButton(_frame.Paper);
    // Its plus leads to the shop, which is here.
    _hudCoins.Button().SetVisible(false);
}

Node& ShopPanelView::Content() const {
    return _scrollView.Content();
}

void ShopPanelView::ScrollToTop() {
    _scrollView.ScrollToTop();
}

} // namespace Driftwood
