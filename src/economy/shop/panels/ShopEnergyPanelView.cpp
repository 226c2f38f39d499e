/*
 * Builds the lives shop: a refill timer, a text and a row of cards, one for each picture.
 */
#include "economy/shop/panels/ShopEnergyPanelView.h"

#include "economy/shop/IIgpCatalogue.h"
#include "economy/shop/cards/ShopEnergyIgpPackageView.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "platform/text/Localization.h"

#include <array>

namespace Driftwood {
namespace {

// Sized by the catalogue's package count and ordered like the packages. If the count grows without
// new pictures, the extra entries are null.
constexpr std::array<const char*, IIgpCatalogue::KEnergyShopPackageCount> KPictures{"shop/hearts_1", "shop/hearts_2",
                                                                                    "shop/hearts_3"};
constexpr Vec2 KCardSize{256, 480};
// The card's width of 256 and a gap of 12.
constexpr float KCardPitch = 268;

// Returns only the label, which stays empty until the presenter sets the time.
Label& AddTimer(Node& paper) {
    Node& pill = Kit::AddImage(paper, "ui/pill", Place::Top({14, -378}, {300, 88})).Transform();
    Kit::AddIcon(pill, "icons/clock", Place::Left({16, 0}, {116, 116}));
    return Kit::AddLabel(pill, "_livesTimeText", {}, Theme::KNumber, Place::Fill({76, 10, 30, 12}));
}

} // namespace

ShopEnergyPanelView::ShopEnergyPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _paper(AddFrame(1050, Localize("lives_shop_title")).Paper),
      _livesTimeText(AddTimer(_paper)) {
    KeepClearOf(MainScreenLayout::KHudBars);
    Kit::AddLabel(_paper, "_bodyText", Localize("lives_shop_body"), Theme::KBody,
                  Place::Top({0, -226}, {Theme::KContentWidth, 140}));
    // Starting one pitch to the left centres three cards: x runs through -268, 0 and 268. Another
    // number of cards needs another start.
    float x = -KCardPitch;
    for (const Sprite picture : KPictures) {
        Node& card = _paper.AddChild(Place::Bottom({x, 334}, KCardSize));
        _packageViews.push_back(&card.Add<ShopEnergyIgpPackageView>(picture));
        x += KCardPitch;
    }
    AddCloseButton(_paper);
}

} // namespace Driftwood
