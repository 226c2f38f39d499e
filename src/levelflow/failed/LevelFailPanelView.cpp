/*
 * Builds the level-failed panel from code: a framed paper with a ribbon, a drifting broken heart,
 * a body text, a row with the lives and a restart button. Its texts start empty and are filled
 * later through the setters in the header.
 */
#include "levelflow/failed/LevelFailPanelView.h"

#include "foundation/motion/IdleMotions.h"

namespace Driftwood {
namespace {

// Returns the amount's label alone, because the caption and the heart beside it don't change after
// this.
Label& AddLivesRow(Node& paper) {
    Node& row = Kit::AddImage(paper, "ui/inset", Place::Top({0, -716}, {560, 112})).Transform();
    Kit::AddLabel(row, {}, Localize("level_failed_lives"), Theme::KHeading.Sized(50).LeftAligned(),
                  Place::Left({180, 0}, {270, 80}));
    Kit::AddIcon(row, "icons/heart", Place::Right({-190, 0}, Vec2::All(84)));
    return Kit::AddLabel(row, "_livesAmountText", {}, Theme::KHeading, Place::Right({-86, 0}, {110, 80}));
}

} // namespace

// The frame has to be built before the body, the lives row and the button, since all three are
// added to its paper.
LevelFailPanelView::LevelFailPanelView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Pop),
      _frame(AddFrame(1100, {}, "_header")),
      _body(Kit::AddLabel(_frame.Paper, "_body", {}, Theme::KBody.Sized(46),
                          Place::Top({0, -550}, {Theme::KContentWidth, 170}))),
      _livesAmountText(AddLivesRow(_frame.Paper)),
      _restartButton(Kit::AddButton<ReactiveButton>(_frame.Paper, "_restartButton", {.Text = ""},
                                                    Place::Bottom({0, 196}, {Theme::KButtonSize.x, 200}))) {
    _frame.Ribbon.SetSprite("ui/ribbon_blue");
    Kit::AddIcon(_frame.Paper, "panels/broken_heart", Place::Top({0, -310}))
        .Transform()
        .Add<FloatAnimation>(8.0f, 2.0f);
    AddCloseButton(_frame.Paper);
}

} // namespace Driftwood
