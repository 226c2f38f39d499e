/*
 * Builds the tweens that show and hide a panel from configured durations, easings and scales. The
 * show and hide methods choose between sliding and scaling by the animation type, then add the
 * settings and callback that both kinds share. The local helpers put the node at its start value
 * before they create the tween.
 */
#include "foundation/panels/PanelConfig.h"

namespace Driftwood {
namespace {

constexpr float KScaleOvershoot = 3;

// Changes only x; the node keeps its current y.
Tween Slide(Node& rect, float from, float to, float duration, const Easing& ease) {
    rect.SetAnchoredPosition({from, rect.AnchoredPosition().y});
    return Tweens::AnchoredMoveX(rect, to, duration).SetEase(ease);
}

Tween Scale(Node& rect, Vec2 from, Vec2 to, float duration, const Easing& ease) {
    rect.SetScale(from);
    // Only scaling gets the overshoot; slides use the configured easing as it is.
    return Tweens::Scale(rect, to, duration).SetEase(ease.WithOvershoot(KScaleOvershoot));
}

} // namespace

// The animation type and the two scale vectors are read with a default, since a sliding panel has
// no use for the scales. Durations and easings are read without one.
PanelConfig::PanelConfig(const ConfigReader& reader)
    : _panelAnimationType(reader["_panelAnimationType"].AsEnum(PanelAnimationType::ScaleUp_and_Down)),
      _animateInDuration(reader.Get<float>("_animateInDuration")),
      _animateInEase(reader.Get<Easing>("_animateInEase")),
      _animateInVector3(reader.Get<Vec3>("_animateInVector3", {})),
      _animateOutDuration(reader.Get<float>("_animateOutDuration")),
      _animateOutEase(reader.Get<Easing>("_animateOutEase")),
      _animateOutVector3(reader.Get<Vec3>("_animateOutVector3", {})) {}

Tween PanelConfig::CreateShowAnimation(Node& rect, float xOffsetPosition, std::function<void()> onPlay) const {
    const bool slides = _panelAnimationType == PanelAnimationType::SlideHorizontal;
    const Tween tween = slides ? CreateSlideInAnimation(rect, xOffsetPosition) : CreateScaleInAnimation(rect);
    // The callback is kept with a tween that can be replayed, so whatever it captures has to live
    // as long as the tween.
    return tween.KeepAlive().SetUnscaled().OnPlay(std::move(onPlay));
}

Tween PanelConfig::CreateHideAnimation(Node& rect, float xOffsetPosition, std::function<void()> onStepComplete) const {
    const bool slides = _panelAnimationType == PanelAnimationType::SlideHorizontal;
    const Tween tween = slides ? CreateSlideOutAnimation(rect, xOffsetPosition) : CreateScaleOutAnimation(rect);
    return tween.KeepAlive().SetUnscaled().OnComplete(std::move(onStepComplete));
}

Tween PanelConfig::CreateSlideInAnimation(Node& rect, float xOffsetPosition) const {
    // With an offset of 1080, x runs from -1080 to 0 here and from 0 to 1080 when hiding, so a
    // panel enters on one side and leaves on the other.
    return Slide(rect, -xOffsetPosition, 0, _animateInDuration, _animateInEase);
}

Tween PanelConfig::CreateSlideOutAnimation(Node& rect, float xOffsetPosition) const {
    return Slide(rect, 0, xOffsetPosition, _animateOutDuration, _animateOutEase);
}

Tween PanelConfig::CreateScaleInAnimation(Node& rect) const {
    return Scale(rect, _animateInVector3.XY(), {1, 1}, _animateInDuration, _animateInEase);
}

Tween PanelConfig::CreateScaleOutAnimation(Node& rect) const {
    // Starts from full scale whatever the node's scale is at the time, and ignores the configured
    // z.
    return Scale(rect, {1, 1}, _animateOutVector3.XY(), _animateOutDuration, _animateOutEase);
}

} // namespace Driftwood
