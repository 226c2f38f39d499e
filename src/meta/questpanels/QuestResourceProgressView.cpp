/*
 * Shows how much of one resource has been gathered, as a bar with the count on it and a checkmark
 * once the goal is met.
 */
#include "meta/questpanels/QuestResourceProgressView.h"

#include "levelflow/text/Formatter.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

QuestResourceProgressView::QuestResourceProgressView(Node& node)
    : View(node),
      _progressSlider(Kit::AddBar(node, "ui/bar_green", Place::Center({44, 0}, {560, 60}))),
      _progressText(
          Kit::AddLabel(_progressSlider.Transform(), "_progressText", {}, Theme::KNumber.Sized(42), Place::Fill())),
      _iconImage(Kit::AddIcon(node, {}, Place::Left({48, 0}, {100, 100}))),
      _checkmark(Kit::AddIcon(node, "icons/check", Place::Right({-34, 6}, {84, 84})).Transform()) {}

// The target must be above zero, since it is the divisor. 3 of 4 sets the bar to 0.75 without a
// checkmark, while 12 of 10 passes 1.2 to the bar and shows it.
void QuestResourceProgressView::SetProgress(int current, int target) {
    _progressText.SetText(Formatter::XoutY(current, target));
    _progressSlider.SetValue(static_cast<float>(current) / static_cast<float>(target));
    SetComplete(current >= target);
}

} // namespace Driftwood
