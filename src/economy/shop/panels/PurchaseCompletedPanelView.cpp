/*
 * Builds the panel that confirms a purchase: an open chest on turning rays, a text, and a continue
 * button besides the close button.
 */
#include "economy/shop/panels/PurchaseCompletedPanelView.h"

#include "foundation/motion/IdleMotions.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "platform/text/Localization.h"

namespace Driftwood {

PurchaseCompletedPanelView::PurchaseCompletedPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _paper(AddFrame(1060, Localize("purchase_completed_title")).Paper),
      _continueButton(Kit::AddButton<ReactiveButton>(_paper, "_continueButton",
                                                     {.Text = Localize("purchase_completed_continue")},
                                                     Place::Bottom({0, 176}, Theme::KButtonSize))) {
    KeepClearOf(MainScreenLayout::KHudBars);
    // The rays and the chest share this position, so they move together.
    constexpr Vec2 KChestCenter{0, -380};
    // Added before the chest, so that the chest lies on top. At 620 against 400 the rays are large
    // enough to show around it.
    Image& rays = Kit::AddImage(_paper, "effects/rays", Place::Top(KChestCenter, Vec2::All(620)));
    rays.SetColor(Theme::KGold);
    rays.Transform().Add<AutoRotate>(-14.0f);
    Kit::AddIcon(_paper, "chests/open", Place::Top(KChestCenter, Vec2::All(400)));
    Kit::AddLabel(_paper, "_bodyText", Localize("purchase_completed_body"), Theme::KBody,
                  Place::Bottom({0, 366}, {Theme::KContentWidth, 140}));
    AddCloseButton(_paper);
}

} // namespace Driftwood
