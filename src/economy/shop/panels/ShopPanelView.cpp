#include "economy/shop/panels/ShopPanelView.h"

#include "economy/shop/panels/ShopMoreOffersButtonView.h"
#include "levelflow/hud/HudCoinsView.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackLayout.h"

namespace Driftwood {
namespace {

constexpr float KCardSpacing = 30;
/// Lets the first card come out from under the awning, and the last one from under the coins.
constexpr float KListPadding = 76;
constexpr float KCoinsY = 40;
/// How far the coins hang below the paper.
constexpr float KCoinsOverhang = HudCoinsView::KSize.y / 2 - KCoinsY;
/// How much of the card that the list's lower edge cuts shows, and how much of it is left below, at the least.
constexpr float KPeek = 70;

/// As high as the room, but for the ribbon above and the coins below.
constexpr Place KRoomHigh{.Position{0, (KCoinsOverhang - Kit::KRibbonOverhang) / 2},
                          .Size{Theme::KPanelWidth, -Kit::KRibbonOverhang - KCoinsOverhang},
                          .AnchorMin{0.5f, 0},
                          .AnchorMax{0.5f, 1}};

ScrollView& AddCardList(Node& paper) {
    ScrollView& list = paper.AddChild("Cards", Place::Fill({70, 130, 70, 66})).Add<ScrollView>();
    list.Content().Add<StackLayout>(StackLayout::Axis::Vertical, KCardSpacing, KListPadding);
    return list;
}

} // namespace

ShopPanelView::ShopPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _frame(AddFrame(0, Localize("shop_title"))),
      _scrollView(AddCardList(_frame.Paper)),
      _hudCoins(_frame.Paper.AddChild(Place::Bottom({0, KCoinsY}, HudCoinsView::KSize)).Add<HudCoinsView>()),
      _moreOffersButtonView(Content().AddChild(Place::Center({}, {480, 124})).Add<ShopMoreOffersButtonView>()) {
    KeepClearOf(MainScreenLayout::KHudBars);
    _frame.Paper.SetPlace(KRoomHigh);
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

void ShopPanelView::FitToRoom() {
    _frame.Paper.SetPlace(KRoomHigh);
    Content().Get<StackLayout>()->Arrange();
    const float height = _scrollView.Transform().Size().y;
    _frame.Paper.SetSize(_frame.Paper.Size() - Vec2{0, height - _scrollView.HeightThatShowsMore(height, KPeek)});
}

} // namespace Driftwood
