/*
 * Builds the quest button with its exclamation mark, and the arrow and shaded input catcher that
 * single it out during a tutorial. The parts are created once in the constructor, and from then on
 * they are just switched on and off.
 */
#include "meta/questpanels/QuestHudView.h"

#include "foundation/motion/IdleMotions.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

Node& AddInputCatcher(Node& parent) {
    constexpr float KBeyondAnyScreen = 10000;
    Node& catcher = Kit::AddTapBlocker(parent);
    // Negative insets push each edge 10000 units past the parent's, so the catcher covers the
    // screen although it hangs under the button's own node.
    catcher.SetPlace(Place::Fill(Insets::All(-KBeyondAnyScreen)));
    Kit::AddShade(catcher).SetAlpha(0.3f);
    return catcher;
}

ReactiveButton& AddQuestButton(Node& parent) {
    auto& button = Kit::AddButton<ReactiveButton>(parent, "_questHudButton", {.Face = Kit::ButtonColor::Orange},
                                                  Place::Center({}, {200, 210}));
    Node& content = *button.Parts().Content;
    Kit::AddIcon(content, "quests/scroll", Place::Center({0, 22}, {124, 124}));
    Kit::AddLabel(content, {}, Localize("quest_hud_label"), Theme::KNumber.Sized(46),
                  Place::Bottom({0, 38}, {170, 50}));
    return button;
}

Node& AddExclamationMark(Node& parent) {
    const Kit::Badge badge =
        Kit::AddBadge(parent, "_exclamationMarkRect", "ui/badge_red", Place::Center({88, 92}, {80, 80}));
    badge.Text.SetText("!");
    return badge.Background.Transform().Add<FloatAnimation>(6.0f, 6.0f).Transform();
}

} // namespace

// The members are initialised in order of declaration, which is also the order in which the
// children are added. The catcher has to come before the button, so that it lies beneath and the
// button can still be tapped.
QuestHudView::QuestHudView(Node& node)
    : View(node),
      _rayCastTarget(AddInputCatcher(node)),
      _questHudButton(AddQuestButton(node)),
      _exclamationMarkRect(AddExclamationMark(node)),
      _tutorialArrow(Kit::AddIcon(node, "icons/arrow", Place::Center({0, 220})).Transform()) {
    // One step above the HUD's own order, so that the catcher also covers the rest of the HUD.
    node.SetSorting(Sorting{Theme::Layers::KHud.Layer, Theme::Layers::KHud.Order + 1});
    _tutorialArrow.Add<FloatAnimation>(22.0f, 6.0f);
    // Without this the catcher would block the screen from the moment the view is built.
    SetTutorialIsActive(false);
}

void QuestHudView::SetTutorialIsActive(bool active) {
    _tutorialArrow.SetActive(active);
    _rayCastTarget.SetActive(active);
}

} // namespace Driftwood
