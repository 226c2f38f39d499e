/*
 * Shows a star as a filled icon over an empty one, and switches only the filled one.
 */
#include "gameplay/score/StarView.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

StarView::StarView(Node& node) : View(node), _filledStar(Kit::AddIcon(node, "icons/star", Place::Fill()).Transform()) {
    Kit::AddIcon(node, "icons/star_empty", Place::Fill(Insets::All(6))).Transform().SetSiblingIndex(0);
    _filledStar.SetActive(false);
}

void StarView::SetIsFilled(bool filled, bool celebrate) {
    // The meter passes every star on each change, so without this check filled stars would pop
    // again.
    if (filled == _filledStar.Active()) return;
    _filledStar.SetActive(filled);
    if (!filled || !celebrate) return;

    _filledStar.SetScale(1.9f);
    Tweens::Scale(_filledStar, 1, 0.4f).SetEase(Ease::OutBack);
}

} // namespace Driftwood
