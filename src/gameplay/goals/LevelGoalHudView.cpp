/*
 * Builds two rows on one node, one for the goal and one for the quest, and places them side by
 * side or shows the goal alone. What to show is the caller's choice.
 */
#include "gameplay/goals/LevelGoalHudView.h"

#include "platform/ui/Kit.h"

namespace Driftwood {

namespace {

constexpr Vec2 KRowSize{250, 84};
constexpr float KRowGap = 24;

Node& AddRow(Node& parent) {
    return Kit::AddImage(parent, "ui/pill", Place::Center({}, KRowSize)).Transform();
}

} // namespace

// The labels and the icon are children of the rows, so the rows must be declared, and thus built,
// before them.
LevelGoalHudView::LevelGoalHudView(Node& node)
    : View(node),
      _punchTransform(AddRow(node)),
      _goalText(Kit::AddLabel(_punchTransform, "_goalText", {}, Theme::KNumber, Place::Fill({20, 2, 20, 6}))),
      _questPunchTransform(AddRow(node)),
      _questIcon(Kit::AddIcon(_questPunchTransform, {}, Place::Left({74, 2}, Vec2::All(84)))),
      _questText(Kit::AddLabel(_questPunchTransform, "_questText", {}, Theme::KNumber, Place::Fill({110, 2, 36, 6}))) {}

void LevelGoalHudView::SetAmountText(std::string_view text) {
    _goalText.SetText(text);
}

void LevelGoalHudView::SetQuestGoalVisible(bool visible) {
    // With the quest, each row moves by (250 + 24) / 2 = 137 from the centre, which leaves the gap
    // of 24 between them. Without it the goal row sits at the centre.
    const Vec2 offset{visible ? (KRowSize.x + KRowGap) / 2 : 0, 0};
    _punchTransform.SetAnchoredPosition(-offset);
    _questPunchTransform.SetAnchoredPosition(offset);
    _questPunchTransform.SetActive(visible);
}

void LevelGoalHudView::SetQuestIcon(Sprite icon) {
    _questIcon.SetSprite(icon);
}

void LevelGoalHudView::SetQuestAmountText(std::string_view text) {
    _questText.SetText(text);
}

} // namespace Driftwood
