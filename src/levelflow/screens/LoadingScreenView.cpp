/*
 * Animates the cover between two scenes. Show shrinks a mask in the backdrop while the logo fades
 * in, and HideAndDestroy fades the whole view out and removes it. Both run on unscaled time, so a
 * stopped game clock does not hold them up.
 */
#include "levelflow/screens/LoadingScreenView.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {

LoadingScreenView::LoadingScreenView(Node& node, Sprite backdrop)
    : View(node),
      _background(Kit::AddBackdrop(node, backdrop)),
      _logoMask(node.AddChild(Place::Center({}, {860, 860})).Add<SoftMask>("brand/logo_mask", true)),
      _logoImage(Kit::AddIcon(node, "brand/logo")),
      _originalLogoSize(_logoMask.Transform().Size()) {
    Kit::MakeCanvas(node, Theme::Layers::KLoading);
    _logoImage.SetAlpha(0);
}

Task<> LoadingScreenView::Show(CancellationToken token) {
    // Set here and not in the constructor, so that the backdrop is whole until Show is called.
    _background.SetMask(_logoMask);
    // Puts the mask at its starting size before the tween's first step.
    Reveal(0);
    return Tweens::Value(Transform(), 0, 1, 0.5f, [this](float progress) { Reveal(progress); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .Finished(std::move(token));
}

void LoadingScreenView::Reveal(float progress) {
    // Starts below zero to delay the logo: -0.5 + 1.5 * progress cubed passes 0 at a progress of
    // about 0.69. At 0.8 it is about 0.27, which leaves 0.73 for the mask.
    const float alpha = EasedValue(-0.5f, 1.0f, progress, Ease::InCubic);
    // Shrinks from 4300 units to 860, and the ease dips a little below that before it settles.
    _logoMask.Transform().SetSize(_originalLogoSize * EasedValue(5.0f, 1.0f, progress, {Ease::OutBack, 1.05f}));
    _logoImage.SetAlpha(Clamp01(alpha));
    _logoMask.SetAlpha(1 - alpha);
}

Task<> LoadingScreenView::HideAndDestroy() {
    // The fade has to end before the node goes, and nothing may use the view after that.
    co_await Tweens::Fade(Transform(), 0, 0.3f).SetUnscaled();
    Transform().Destroy();
}

} // namespace Driftwood
