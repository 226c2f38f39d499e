/*
 * Builds one reusable reward icon and the tween sequences that fly it to a target. The three
 * flight builders share a frame: StartFlight opens with effects and a sound, the middle part
 * scales and moves _iconRect, and AppendHit ends with the caller's callback, a second sound and a
 * punch of the target. The tweens act on the inner _iconRect, while the outer node is left for the
 * caller to place. ResetView has to come before a new flight is built, because a flight that was
 * killed leaves scale, sparks and floating as they were.
 */
#include "economy/rewards/ItemRewardView.h"

#include "foundation/audio/IAudioService.h"
#include "foundation/motion/IdleMotions.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Kit.h"
#include "presentation/config/IAnimationConfig.h"

namespace Driftwood {
namespace {

constexpr Vec2 KIconSize{156, 156};
constexpr float KDartOvershoot = 1.05f;
constexpr int KArcResolution = 10;
// Both index the clips of SfxClipType::RewardParticle: the first plays as a flight starts, the
// second as it lands.
constexpr int KAppearClip = 0;
constexpr int KHitClip = 1;

// The settings come by value because the look that trail and bursts share is written over them.
// Unscaled time keeps the sparks running alongside the flights while the game is paused.
ParticleSystem& AddSparks(Node& parent, ParticleSettings settings) {
    settings.Picture = "effects/spark";
    settings.Colors = {Color::White(), Theme::KGold, Theme::KSand};
    settings.EndScale = 0.2f;
    settings.Spin = {-180, 180};
    ParticleSystem& sparks = AddParticles(parent, std::move(settings));
    sparks.SetUnscaled(true);
    return sparks;
}

// World space leaves sparks where they were emitted, so they string out behind the moving icon. It
// loops until a flight stops it.
ParticleSystem& AddTrail(Node& parent) {
    return AddSparks(parent, {.Rate = 55,
                              .Loop = true,
                              .Radius{0, 40},
                              .Speed{10, 60},
                              .WorldSpace = true,
                              .Lifetime{0.2f, 0.35f},
                              .Size{36, 70}});
}

ParticleSystem& AddBurst(Node& parent, int count) {
    return AddSparks(
        parent, {.Burst = count, .Radius{40, 60}, .Speed{300, 600}, .Drag = 5, .Lifetime{0.3f, 0.45f}, .Size{50, 90}});
}

/// It plays by itself and from scale 1, so neither the next icon nor a cancelled flight can leave the target swollen.
void Punch(Node& target, const IAnimationConfig& config) {
    Sequence{target}
        .AppendCallback([&target] { target.SetScale(1); })
        .Append(Tweens::PunchScale(target, config.RewardParticlesPunchScale.XY(), config.RewardParticlesPunchDuration,
                                   config.RewardParticlesPunchVibrato, config.RewardParticlesPunchElasticity))
        .SetUnscaled();
}

} // namespace

// Members are built in the order the header declares them, so _iconRect must stay ahead of the
// particles and the icon, and _icon ahead of its label. The particles hang under _iconRect and not
// under _icon, which lets the hit sparks show after the icon itself is hidden.
ItemRewardView::ItemRewardView(Node& node, const IAnimationConfig& animationConfig, IAudioService& audioService)
    : View(node),
      _animationConfig(animationConfig),
      _audioService(audioService),
      _iconRect(node.AddChild("Icon")),
      _floatingPosition(_iconRect.Add<FloatingPosition>(Vec2{0, 30}, 3.5f)),
      _trailParticles(AddTrail(_iconRect)),
      _appearanceParticles(AddBurst(_iconRect, 3)),
      _icon(Kit::AddIcon(_iconRect, {}, Place::Center({}, KIconSize))),
      _txtAmount(Kit::AddLabel(_icon.Transform(), "_txtAmount", {}, Theme::KNumber.Sized(68),
                               Place::Bottom({0, -24}, {220, 84}))),
      _hitParticles(AddBurst(_iconRect, 6)) {}

void ItemRewardView::SetIcon(Sprite icon) {
    _icon.SetSprite(icon);
}

void ItemRewardView::SetBottomText(std::string_view text) {
    _txtAmount.SetText(text);
}

// Text and position are cleared here too, so a caller sets them afterwards.
void ItemRewardView::ResetView() {
    Transform().SetLocalPosition({});
    _iconRect.SetScale(0);
    _iconRect.SetLocalPosition({});
    // StartTrail makes it visible again. CreateAnimation does not call that, so its icons fly
    // without a trail.
    _trailParticles.SetVisible(false);
    _appearanceParticles.StopAndClear();
    _hitParticles.StopAndClear();
    _icon.SetVisible(true);
    _txtAmount.SetText({});
    // A flight killed during its pause would otherwise hand a floating icon to the next user.
    _floatingPosition.Active = false;
}

Sequence ItemRewardView::CreateAnimation(const RewardDestination& destination, float endExtraInterval, float maxSize) {
    const Sequence flight = StartFlight([this] { _appearanceParticles.Play(); });
    flight.Append(Tweens::Scale(_iconRect, maxSize, _animationConfig.RewardParticlesDurationAppear)
                      .SetEase(_animationConfig.RewardParticlesEaseAppear));
    // The time counts from the start of the flight, not from the end of the pop-up. With a pop-up
    // of 0.3 s and a sleep time of 0.5 s, the icon lingers for 0.2 s.
    InsertDart(flight, _animationConfig.RewardParticlesSleepTime, destination.Position);
    flight.AppendCallback([this] { _hitParticles.Play(); });
    AppendHit(flight, destination);
    return flight.AppendInterval(endExtraInterval);
}

Sequence ItemRewardView::CreateArcMovementAnimation(const RewardDestination& destination, float maxSize,
                                                    float finalSize) {
    const IAnimationConfig& config = _animationConfig;
    // Read while the flight is being built, so the view must already stand at its starting place.
    const Vec2 start = _iconRect.Position();
    // Normalizing first gives the arc the same depth over any distance. From (0, 0) to (600, 0)
    // with an arc size of 100, arcPoint lies 300 along the way and 100 to the side.
    const Vec2 bulge = (destination.Position - start).Perpendicular().Normalized() * config.EnergySpentArcSize;
    const Vec2 arcPoint = (start + destination.Position) / 2 + bulge;

    const Sequence flight = StartFlight([this] { StartTrail(); });
    flight.AppendInterval(config.EnergySpentMoveDelay)
        .Append(Tweens::Scale(_iconRect, maxSize, config.EnergySpentDurationAppear)
                    .SetEase(config.EnergySpentParticlesEaseAppear))
        .Append(Tweens::Path(_iconRect, {arcPoint, destination.Position}, config.EnergySpentMoveDuration,
                             config.EnergySpentPathType, config.EnergySpentPathMode, KArcResolution)
                    .SetEase(config.EnergySpentMoveEase))
        .Join(Shrink(finalSize, config.EnergySpentMoveDuration))
        .AppendCallback([this, target = destination.Target] {
            // Tweens still running on the target end here, just before AppendHit starts a new
            // punch on it. The target is held as a handle and tested, since it may go while the
            // icon is in the air.
            _trailParticles.Stop();
            if (target) Tweens::KillAll(*target);
        });
    AppendHit(flight, destination);
    return flight;
}

Sequence ItemRewardView::CreateAnimationTo(Vec2 firstTarget, const RewardDestination& destination,
                                           float endExtraInterval) {
    const float duration = _animationConfig.ChestItemsOpenDuration;
    const Sequence flight = StartFlight([this] {
        _appearanceParticles.Play();
        StartTrail();
    });
    flight.Append(Tweens::Move(_iconRect, firstTarget, duration).SetEase(_animationConfig.ChestItemsOpenEase))
        .Join(Tweens::Scale(_iconRect, 1, duration).SetEase(_animationConfig.ChestItemsOpenEase))
        .AppendCallback([this] {
            // Floating lasts from here to the callback behind the pause, so that it does not
            // compete with the dart for the position of _iconRect.
            _floatingPosition.Active = true;
            _trailParticles.Stop();
        })
        .AppendPause()
        .AppendCallback([this] { _floatingPosition.Active = false; });
    // Callbacks and the pause take no time, so `duration` is the very moment of the pause, and the
    // dart begins when the flight is played again.
    InsertDart(flight, duration, destination.Position);
    flight.AppendCallback([this] { _hitParticles.Play(); });
    AppendHit(flight, destination);
    return flight.AppendInterval(endExtraInterval);
}

Sequence ItemRewardView::StartFlight(std::function<void()> onStart) {
    const Sequence flight{Transform()};
    flight.SetUnscaled();
    return flight.AppendCallback(std::move(onStart)).AppendCallback([this] {
        _audioService.PlaySfx(SfxClipType::RewardParticle, KAppearClip);
    });
}

// Move and shrink start together and last equally long, but the overshoot is given to the move
// alone.
void ItemRewardView::InsertDart(const Sequence& flight, float time, Vec2 position) const {
    const float duration = _animationConfig.RewardParticlesDurationMove;
    const Easing easing = _animationConfig.RewardParticlesEaseMove.WithOvershoot(KDartOvershoot);
    flight.Insert(time, Tweens::Move(_iconRect, position, duration).SetEase(easing))
        .Insert(time, Shrink(_animationConfig.RewardParticlesFinalScale, duration));
}

// The change is relative: 0.4 takes a scale of 1 down to 0.6, and a negative amount makes the icon
// grow.
Tween ItemRewardView::Shrink(float amount, float duration) const {
    return Tweens::ScaleBy(_iconRect, Vec2::All(-amount), duration).SetEase(_animationConfig.RewardParticlesFinalEase);
}

// The punch runs as a sequence of its own, so the closing interval is what keeps the flight, and
// with it the view and its hit sparks, alive until the punch is over.
void ItemRewardView::AppendHit(const Sequence& flight, const RewardDestination& destination) {
    flight.AppendCallback(destination.OnHit)
        .AppendCallback([this, target = destination.Target] {
            _icon.SetVisible(false);
            _audioService.PlaySfx(SfxClipType::RewardParticle, KHitClip);
            if (target) Punch(*target, _animationConfig);
        })
        .AppendInterval(_animationConfig.RewardParticlesPunchDuration);
}

void ItemRewardView::StartTrail() {
    _trailParticles.SetVisible(true);
    _trailParticles.Play();
}

} // namespace Driftwood
