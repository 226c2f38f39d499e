/*
 * Builds the watch with its two needles and the tween that winds it. The tween overlaps three
 * parts on one timeline: the watch grows, the needles and the shine run together, and the watch
 * shrinks back. The signal goes out early in that timeline, so whoever waits for it can act while
 * the watch is still turning.
 */
#include "gameplay/powerups/RevertPowerUpAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

constexpr float KMaxSize = 1.7f;
constexpr float KDurationIn = 0.18f;
constexpr float KInsertNeedle = 0.08f;
constexpr float KInsertTile = 0.15f;
constexpr float KDurationM = 0.45f;
constexpr int KLoopsShine = 2;
constexpr float KDurationOut = 0.15f;

/// A needle that turns about the middle of the dial.
Node& AddNeedle(Node& watch, Sprite sprite, float degrees) {
    // Needles are scaled like the dial: if the watch art is 400 wide and the node 200, the factor
    // is 0.5 and each needle is drawn at half its size.
    const float artScale = watch.Size().x / Sprite{"powerups/watch"} -> Size.x;
    // The needle's own pivot is laid on the pivot of the watch sprite, so both needles turn about
    // the same point.
    const Place place = Place::At(watch.Get<Image>()->GetSprite()->Pivot, {}, sprite->Size * artScale);
    Node& needle = Kit::AddImage(watch, sprite, place.WithPivot(sprite->Pivot)).Transform();
    needle.SetRotation(degrees);
    return needle;
}

} // namespace

RevertPowerUpAnimation::RevertPowerUpAnimation(Node& node, IAnimationService& animationService,
                                               IPowerUpAnimationProgressModel& progressModel)
    : AbstractPowerUpButtonAnimation(node, animationService, progressModel),
      _watchImage(Kit::AddImage(node, "powerups/watch", Place::Fill())),
      _watch(_watchImage.Transform()),
      _needleH(AddNeedle(_watch, "powerups/needle_hour", 60)),
      _needleM(AddNeedle(_watch, "powerups/needle_minute", -50)) {
    _watchImage.SetMaterial(_shine);
}

void RevertPowerUpAnimation::ResetView() {
    PutHome(_watch);
}

Tween RevertPowerUpAnimation::CreateAnimation() {
    // The degrees are added to the current angle, so whole turns bring a needle back to its
    // starting direction: 720 is two turns for the minute needle, 360 one for the hour needle.
    const auto turn = [](Node& needle, float degrees) {
        return Tweens::Rotate(needle, degrees, KDurationM, RotateMode::Add).SetEase(Ease::InOutSine);
    };
    // One loop lasts 0.45 / 2 = 0.225 seconds. Two yoyo loops take the shine across and back in
    // the same 0.45 seconds as the needles.
    const Tween shine =
        Tweens::Value(_watch, 0, 1, KDurationM / KLoopsShine, [this](float at) { _shine.ShineLocation = at; });

    const Sequence sequence{Transform()};
    sequence.Append(Tweens::Scale(_watch, KMaxSize, KDurationIn).SetEase(Ease::OutBack));
    // At 0.15 seconds the watch is still growing, as that takes 0.18.
    sequence.InsertCallback(KInsertTile, [this] {
        Signal();
        _audioSource.Play();
    });
    sequence.Insert(KInsertNeedle, turn(_needleM, 720));
    sequence.Insert(KInsertNeedle, turn(_needleH, 360));
    sequence.Insert(KInsertNeedle, shine.SetEase(Ease::InOutSine).SetYoyoLoops(KLoopsShine));
    // Appended after the inserted turns, which end at 0.08 + 0.45 = 0.53 seconds, so the watch
    // shrinks from 0.53 to 0.68.
    return sequence.Append(Tweens::Scale(_watch, 1, KDurationOut).SetEase(Ease::InQuad));
}

} // namespace Driftwood
