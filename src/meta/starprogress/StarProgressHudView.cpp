/*
 * Draws the star track's bar with the total on a star, the fill towards the next chest and the
 * chest itself. Two animations run independently: one moves the fill, the other pulses a claimable
 * chest. Progress is set first and claimability second, because a claimable chest takes over both
 * the text and the fill.
 */
#include "meta/starprogress/StarProgressHudView.h"

#include "foundation/buttons/ReactiveButton.h"
#include "foundation/motion/ShineAnimation.h"
#include "levelflow/text/Formatter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

constexpr float KFillDuration = 0.3f;
constexpr float KClaimChestScale = 1.2f;
constexpr float KClaimChestDuration = 0.16f;
constexpr float KWaitAtPeak = 0.04f;
constexpr float KWaitBetweenBeats = 0.06f;
constexpr float KWaitBetweenPulses = 0.9f;

constexpr Place KStarPlace = Place::Left({58, 2}, {128, 128});
// Shared by the chest's picture and its tap area, so the two stay aligned.
constexpr Place KChestPlace = Place::Right({-58, 4}, {128, 128});

// Clamped, because the current count may pass the target: 7 of 5 gives 1, not 1.4. The target must
// not be zero.
float FractionOf(StarProgress progress) {
    return Clamp01(static_cast<float>(progress.Current) / static_cast<float>(progress.Target));
}

} // namespace

// Later members are built inside earlier ones, such as the glow inside the fill, so the
// declaration order in the class has to keep parents first.
StarProgressHudView::StarProgressHudView(Node& node)
    : View(node),
      _progressBar(node.AddChild("Bar", Place::Fill())),
      _barFill(Kit::AddBar(_progressBar, "ui/bar_gold", Place::Fill({84, 25, 92, 25}))),
      _currentProgressGrp(
          Kit::AddIcon(_barFill.Fill().Transform(), "effects/glow", Place::Right({-18, 0}, {72, 72})).Transform()),
      _currentProgressText(Kit::AddLabel(_barFill.Transform(), "_currentProgressText", {}, Theme::KNumber.Sized(40),
                                         Place::Fill({44, 2, 30, 6}))),
      _star(Kit::AddIcon(_progressBar, "icons/star", KStarPlace).Transform()),
      _totalStarCountText(
          Kit::AddLabel(_star, "_totalStarCountText", {}, Theme::KNumber.Sized(46), Place::Center({0, -4}, {84, 60}))),
      _chestImage(Kit::AddIcon(_progressBar, "chests/small", KChestPlace)),
      _claimButton(Kit::AddTapArea<ReactiveButton>(_progressBar, "_claimButton", KChestPlace)) {}

IButton& StarProgressHudView::ClaimButton() const {
    return _claimButton;
}

void StarProgressHudView::SetBarVisible(bool visible) {
    _progressBar.SetActive(visible);
}

void StarProgressHudView::SetTotalStars(int total) {
    _totalStarCountText.SetText(std::to_string(total));
}

void StarProgressHudView::SetProgress(StarProgress progress) {
    // A fill still in motion would otherwise overwrite the new value on its next step.
    _seqFill.Kill();
    SetFill(FractionOf(progress));
    SetProgressText(progress);
}

void StarProgressHudView::AnimateProgress(StarProgress progress) {
    AnimateFill(FractionOf(progress));
    SetProgressText(progress);
}

void StarProgressHudView::SetIsClaimable(bool claimable) {
    _chestImage.SetMaterial(claimable ? ShineAnimation::DefaultShine() : ShineAnimation::DefaultSprite());
    if (!claimable) {
        _seq.Pause();
        // A pause can catch the chest in mid-beat, at a scale of up to 1.2.
        _chestImage.Transform().SetScale(1);
        return;
    }
    // The pulse is made on first need and kept alive, so later claims restart the same one.
    if (!_seq.IsActive()) _seq = CreatePulse();
    _seq.Restart();
    _currentProgressText.SetText("Claim Rewards!");
    // Replaces the fill that AnimateProgress may just have started and heads for the full bar.
    AnimateFill(1);
}

void StarProgressHudView::SetProgressText(StarProgress progress) {
    _currentProgressText.SetText(Formatter::XoutY(progress.Current, progress.Target));
}

void StarProgressHudView::SetFill(float amount) {
    _barFill.SetValue(amount);
    // The glow marks the fill's moving edge, so it is hidden on an empty and on a full bar.
    _currentProgressGrp.SetActive(amount > 0 && amount < 1);
}

void StarProgressHudView::AnimateFill(float amount) {
    _seqFill.Kill();
    // Starts from the value now shown, so a new target in mid-animation causes no jump.
    _seqFill = Tweens::Value(Transform(), _barFill.Value(), amount, KFillDuration, [this](float shown) {
                   SetFill(shown);
               }).SetEase(Ease::OutSine);
}

// One round is two beats: each grows for 0.16 s, holds for 0.04 s and shrinks for 0.16 s. With the
// waits of 0.06 s and 0.9 s that makes 1.68 s.
Sequence StarProgressHudView::CreatePulse() const {
    Node& chest = _chestImage.Transform();
    const Sequence pulse{chest};
    for (const float wait : {KWaitBetweenBeats, KWaitBetweenPulses})
        pulse.Append(Tweens::Scale(chest, KClaimChestScale, KClaimChestDuration).SetEase(Ease::OutQuad))
            .AppendInterval(KWaitAtPeak)
            .Append(Tweens::Scale(chest, 1, KClaimChestDuration).SetEase(Ease::InQuad))
            .AppendInterval(wait);
    // Repeats by restarting itself, which needs the sequence to survive its own completion.
    pulse.KeepAlive().OnComplete([this] { _seq.Restart(); });
    return pulse;
}

} // namespace Driftwood
