/*
 * Builds the revive panel in code: a framed paper with a picture, a text, two stacked buttons and
 * a close button. Only the paper's height changes later.
 */
#include "gameplay/revive/RevivePanelView.h"

#include "foundation/motion/IdleMotions.h"
#include "platform/text/Localization.h"

namespace Driftwood {
namespace {

constexpr float KBigHeight = 900;
constexpr float KSmallHeight = 700;
constexpr float KButtonWidth = 600;

} // namespace

RevivePanelView::RevivePanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _frame(AddFrame(KBigHeight, {}, "_headerText")),
      _reviveButton(Kit::AddButton<ReactiveButton>(_frame.Paper, "_reviveButton", {.Text = ""},
                                                   Place::Top({0, -490}, {KButtonWidth, 220}))),
      _adButton(Kit::AddButton<AdReactiveButton>(
          _frame.Paper, "_adButton",
          {.Face = Kit::ButtonColor::Blue, .Text = Localize("revive_for_video"), .Icon = "icons/video"},
          Place::Top({0, -716}, {KButtonWidth, Theme::KButtonSize.y}))) {
    Kit::AddIcon(_frame.Paper, "panels/revive", Place::Top({-270, -240}, Vec2::All(200)))
        .Transform()
        .Add<FloatAnimation>(6.0f, 3.0f);
    Kit::AddLabel(_frame.Paper, "_bodyText", Localize("revive_body"), Theme::KBody.LeftAligned(),
                  Place::Top({115, -240}, {530, 180}));
    _reviveButton.SetIsShining(true);
    AddCloseButton(_frame.Paper);
}

void RevivePanelView::SetIsBigSize(bool big) {
    _frame.Paper.SetSize({Theme::KPanelWidth, big ? KBigHeight : KSmallHeight});
}

} // namespace Driftwood
