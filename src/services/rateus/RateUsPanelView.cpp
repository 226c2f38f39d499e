/*
 * Builds the rating panel in code: the paper first, then the buttons, picture and text placed on
 * it.
 */
#include "services/rateus/RateUsPanelView.h"

#include "foundation/motion/IdleMotions.h"
#include "levelflow/screens/MainScreenLayout.h"

namespace Driftwood {

RateUsPanelView::RateUsPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _paper(AddFrame(1180, Localize("rate_us_title")).Paper),
      _rateUsButton(Kit::AddButton<ReactiveButton>(_paper, "_rateUsButton", {.Text = Localize("rate_us_five_stars")},
                                                   Place::Bottom({0, 304}, Theme::KButtonSize))),
      _closeExtraButton(Kit::AddButton<ReactiveButton>(
          _paper, "_closeExtraButton", {.Face = Kit::ButtonColor::Blue, .Text = Localize("rate_us_fewer_stars")},
          Place::Bottom({0, 148}, {420, 116}))) {
    KeepClearOf(MainScreenLayout::KHudBars);
    AddPicture();
    Kit::AddLabel(_paper, "_bodyText", Localize("rate_us_body"), Theme::KBody.Sized(44),
                  Place::Top({0, -680}, {Theme::KContentWidth, 150}));
    AddCloseButton(_paper);
}

void RateUsPanelView::AddPicture() {
    // Shared by both images so that the rays stay centred on the icon. At 520 against 400 units,
    // they reach 60 units beyond it on each side.
    constexpr Vec2 KCenter{0, -370};
    Image& rays = Kit::AddImage(_paper, "effects/rays", Place::Top(KCenter, Vec2::All(520)));
    rays.SetColor(Theme::KGold.WithAlpha(0.6f));
    rays.Transform().Add<AutoRotate>(12.f);
    Kit::AddIcon(_paper, "panels/rate_us", Place::Top(KCenter, Vec2::All(400)))
        .Transform()
        .Add<FloatAnimation>(8.f, 2.f);
}

} // namespace Driftwood
