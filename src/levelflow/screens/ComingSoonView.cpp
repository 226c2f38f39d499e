/*
 * Builds the whole panel in its constructor: a paper with a title, a picture before turning rays,
 * a text and the buttons. Nothing changes afterwards, and the clicks are left to the presenter.
 */
#include "levelflow/screens/ComingSoonView.h"

#include "foundation/motion/IdleMotions.h"
#include "levelflow/screens/MainScreenLayout.h"

namespace Driftwood {

// The paper comes first, since the buttons are created on it in the initializer list.
ComingSoonView::ComingSoonView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _paper(AddFrame(1160, Localize("coming_soon_title")).Paper),
      _reviewButton(Kit::AddButton<ReactiveButton>(_paper, "_reviewButton",
                                                   {.Text = Localize("settings_rate_us"), .Icon = "icons/star"},
                                                   Place::Bottom({0, 336}, Theme::KButtonSize))),
      _contactUsButton(Kit::AddButton<ReactiveButton>(
          _paper, "_contactUsButton",
          {.Face = Kit::ButtonColor::Blue, .Text = Localize("coming_soon_contact_us"), .Icon = "icons/mail"},
          Place::Bottom({0, 172}, {Theme::KButtonSize.x, 130}))) {
    // Leaves the room of the HUD's bars free, as this panel stands over the map.
    KeepClearOf(MainScreenLayout::KHudBars);
    // The rays get a node of their own to turn, so that the icon, which hangs on the paper, stands
    // still.
    Node& rays = _paper.AddChild(Place::Top({0, -330}));
    Kit::AddImage(rays, "effects/rays", Place::Center({}, Vec2::All(440))).SetColor(Theme::KWater);
    rays.Add<AutoRotate>(-12.0f);
    Kit::AddIcon(_paper, "panels/coming_soon", Place::Top({0, -320}));
    Kit::AddLabel(_paper, "_bodyText", Localize("coming_soon_body"), Theme::KBody,
                  Place::Top({0, -606}, {Theme::KContentWidth, 200}));
    AddCloseButton(_paper);
}

} // namespace Driftwood
