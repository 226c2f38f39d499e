#include "economy/shop/panels/ShopPanelView.h"

#include "economy/shop/panels/ShopMoreOffersButtonView.h"
#include "levelflow/hud/HudCoinsView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackLayout.h"

namespace Driftwood {
namespace {

constexpr float KCardSpacing = 30;
/// Lets the first card come out from under the awning, and the last one from under the coins.
constexpr float KListPadding = 76;
constexpr float KCoinsY = 40;
/// The map's star track reaches this far down from the top of the safe area, and its quest button this far up.
constexpr float KHudTop = 320;
constexpr float KHudBottom = 280;
/// How far the frame's ribbon stands out above the paper.
constexpr float KRibbonOverhang = 45;
constexpr Insets KClearOfHud{.Top = KHudTop + KRibbonOverhang,
                             .Bottom = KHudBottom + HudCoinsView::KSize.y / 2 - KCoinsY};

ScrollView& AddCardList(Node& paper) {
    ScrollView& list = paper.AddChild("Cards", Place::Fill({70, 130, 70, 66})).Add<ScrollView>();
    list.Content().Add<StackLayout>(StackLayout::Axis::Vertical, KCardSpacing, KListPadding);
    return list;
}

/// Like every other panel the stall covers none of the HUD, at any shape: it takes the room between the HUD's bars,
/// and on short screens its cards scroll sooner.
void FillRoomBetweenHudBars(Node& paper) {
    paper.SetPlace({.Position{0, (KClearOfHud.Bottom - KClearOfHud.Top) / 2},
                    .Size{Theme::KPanelWidth, -KClearOfHud.Top - KClearOfHud.Bottom},
                    .AnchorMin{0.5f, 0},
                    .AnchorMax{0.5f, 1}});
}

} // namespace

ShopPanelView::ShopPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _frame(AddFrame(0, Localize("shop_title"))),
      _scrollView(AddCardList(_frame.Paper)),
      _hudCoins(_frame.Paper.AddChild(Place::Bottom({0, KCoinsY}, HudCoinsView::KSize)).Add<HudCoinsView>()),
      _moreOffersButtonView(Content().AddChild(Place::Center({}, {480, 124})).Add<ShopMoreOffersButtonView>()) {
    FillRoomBetweenHudBars(_frame.Paper);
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
