/*
 * Builds the toast's image with its text inside, and the tweens that slide it in and out while
 * fading it.
 */
#include "foundation/toaster/ToasterMessageView.h"

namespace Driftwood {

ToasterMessageView::ToasterMessageView(Node& node, const PanelConfigs& panels)
    : PanelView(node, panels.Toaster, Theme::Layers::KToaster),
      _canvasGroup(
          Kit::AddImage(PanelRect(), "ui/toast", Place::Center({0, 200}, {Theme::KPanelWidth, 160})).Transform()),
      _text(Kit::AddLabel(_canvasGroup, "_text", {}, Theme::KBody.Colored(Theme::KPaper),
                          Place::Fill({60, 24, 60, 24}))) {
    Background().SetActive(false);
}

Tween ToasterMessageView::CreateShowAnimation() {
    // Set when the tween is created, before OnPlay makes the strip visible, so that it appears
    // from nothing.
    _canvasGroup.SetAlpha(0);
    return Sequence{Transform()}
        .Append(Config().CreateSlideInAnimation(PanelRect(), CalculateXOffsetPosition()))
        .Join(Tweens::Fade(_canvasGroup, 1, Config().AnimateOutDuration()))
        .OnPlay([this] { SetVisible(true); })
        .KeepAlive();
}

// The strip is made invisible only on completion, as doing so earlier would cut the slide and fade
// short.
Tween ToasterMessageView::CreateHideAnimation() {
    return Sequence{Transform()}
        .Append(Config().CreateSlideOutAnimation(PanelRect(), CalculateXOffsetPosition()))
        .Join(Tweens::Fade(_canvasGroup, 0, Config().AnimateOutDuration()))
        .OnComplete([this] { SetVisible(false); })
        .KeepAlive()
        .SetUnscaled();
}

} // namespace Driftwood
