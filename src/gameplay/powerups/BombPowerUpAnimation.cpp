/*
 * Plays the bomb's show as one tween sequence: the fuse burns, the bomb flies to the target,
 * explodes, and a fresh one grows on the button. The particle systems are built once in the
 * constructor and replayed for each show. The explosion hangs under the target and not under the
 * bomb, so resetting the bomb doesn't disturb the smoke that is still in the air. Explode() is the
 * moment when the waiting effect is released through Signal().
 */
#include "gameplay/powerups/BombPowerUpAnimation.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"
#include "presentation/animations/IAnimationService.h"

namespace Driftwood {
namespace {

constexpr float KStartDelay = 0.08f;
constexpr float KDuration = 0.42f;
constexpr float KRotation = -150;
constexpr float KMaxSize = 2.8f;
constexpr float KFinalSize = 1.9f;
constexpr float KExplosionDelay = 0.1f;
constexpr float KPauseAfterExplosion = 0.25f;
constexpr float KAppearDuration = 0.2f;

// Unscaled like the sequence itself, so that particles and tween keep the same pace when game time
// is slowed or stopped.
ParticleSystem& AddUnscaled(Node& parent, ParticleSettings settings, Vec2 position = {}) {
    ParticleSystem& particles = AddParticles(parent, std::move(settings), position);
    particles.SetUnscaled(true);
    return particles;
}

ParticleSystem& AddFuse(Node& bomb) {
    // Worked out once, from the bomb's size at construction: a picture of 200 by 200 would give
    // (69, 69). The fuse is the bomb's child, so it travels along with it.
    const Vec2 fuseTip = bomb.Size() * 0.345f;
    return AddUnscaled(bomb,
                       {.Picture = "effects/spark",
                        .Colors = {Theme::KGold, Theme::KCoral, Color::White()},
                        .Rate = 70,
                        .Loop = true,
                        .Speed = {40, 170},
                        .WorldSpace = true,
                        .Lifetime = {0.2f, 0.35f},
                        .Size = {22, 44},
                        .EndScale = 0.2f},
                       fuseTip);
}

ParticleSystem& AddExplosion(Node& target) {
    ParticleSystem& smoke = AddUnscaled(target, {.Picture = "effects/puff",
                                                 .Colors = {Theme::KPaper, Theme::KSand},
                                                 .Burst = 14,
                                                 .Radius = {20, 90},
                                                 .Speed = {600, 1300},
                                                 .Drag = 5,
                                                 .Lifetime = {0.45f, 0.7f},
                                                 .Size = {150, 240},
                                                 .StartScale = 0.5f,
                                                 .EndScale = 1.2f,
                                                 .Rotation = {0, 360},
                                                 .Spin = {-80, 80},
                                                 .FadeOut = 0.6f});
    // The remaining systems become children of the smoke, whose reference is the one that is
    // returned and the one that Explode() plays.
    Node& center = smoke.Transform();
    AddUnscaled(center, {.Picture = "effects/puff",
                         .Colors = {Theme::KGold, Theme::KCoral},
                         .Burst = 10,
                         .Radius = {0, 60},
                         .Speed = {200, 700},
                         .Drag = 5,
                         .Lifetime = {0.25f, 0.4f},
                         .Size = {170, 250},
                         .EndScale = 0.3f,
                         .Rotation = {0, 360}});
    // A single ring that starts at 0.15 of 1100, which is 165 units across.
    AddUnscaled(
        center,
        {.Picture = "effects/ring", .Burst = 1, .Lifetime = 0.35f, .Size = 1100, .StartScale = 0.15f, .FadeOut = 0.8f});
    AddUnscaled(center, {.Picture = "effects/glow",
                         .StartColor = Theme::KGold,
                         .Additive = true,
                         .Burst = 1,
                         .Lifetime = 0.25f,
                         .Size = 1100,
                         .FadeOut = 1});
    AddUnscaled(center, {.Picture = "effects/star",
                         .StartColor = Theme::KGold,
                         .Burst = 14,
                         .Speed = {1100, 2000},
                         .Gravity = {0, -1400},
                         .Drag = 2.5f,
                         .Lifetime = {0.5f, 0.8f},
                         .Size = {40, 76},
                         .Spin = {-360, 360}});
    return smoke;
}

} // namespace

// Members are set up in the order of their declaration: the image comes first, then its node, then
// the fuse that is attached to that node.
BombPowerUpAnimation::BombPowerUpAnimation(Node& node, IAnimationService& animationService,
                                           IPowerUpAnimationProgressModel& progressModel, Node& bombTarget)
    : AbstractPowerUpButtonAnimation(node, animationService, progressModel),
      _bombImage(Kit::AddImage(node, "powerups/bomb", Place::Fill())),
      _bomb(_bombImage.Transform()),
      _bombTarget(bombTarget),
      _particleSystemFuse(AddFuse(_bomb)),
      _particleSystemBomb(AddExplosion(bombTarget)) {}

// Undoes whatever a show has left behind, be it cut short or finished: a moved, turned or scaled
// bomb, or a hidden image. It runs before each show and again inside the sequence.
void BombPowerUpAnimation::ResetView() {
    PutHome(_bomb);
    _bombImage.SetEnabled(true);
}

// In seconds from the start: the flight lasts from 0.08 to 0.5, the explosion comes at 0.6, the
// new bomb begins to grow at 0.85 and is full size at 1.05.
Tween BombPowerUpAnimation::CreateAnimation() {
    constexpr float KHalf = KDuration / 2;
    const Sequence sequence{Transform()};
    sequence.AppendCallback([this] {
        _particleSystemFuse.Play();
        _audioSourceInitial.Play();
    });
    sequence.AppendInterval(KStartDelay);

    // The target's position is read while the sequence is being built, so the flight doesn't
    // follow a target that moves later.
    sequence.Append(Tweens::LocalMove(_bomb, LocalPositionOf(_bombTarget), KDuration).SetEase(Ease::OutSine));
    sequence.Join(Tweens::Rotate(_bomb, KRotation, KDuration));
    sequence.Join(Tweens::Scale(_bomb, KMaxSize, KHalf));
    // Inserted at 0.08 + 0.21 = 0.29 s, when the bomb has reached its largest size. It shrinks
    // until 0.5 s, just as the flight ends; appended, it would start only after the landing.
    sequence.Insert(KStartDelay + KHalf, Tweens::Scale(_bomb, KFinalSize, KHalf).SetEase(Ease::InQuad));
    sequence.AppendInterval(KExplosionDelay);
    sequence.AppendCallback([this] { Explode(); });

    sequence.AppendInterval(KPauseAfterExplosion);
    sequence.AppendCallback([this] {
        // Brings the image back, which Explode() has switched off. The scale of 0 then hides the
        // bomb at home until it grows.
        ResetView();
        _bomb.SetScale(0);
    });
    return sequence.Append(Tweens::Scale(_bomb, 1, KAppearDuration).SetEase(Ease::OutBack)).SetUnscaled();
}

void BombPowerUpAnimation::Explode() {
    _audioSourceInitial.Stop();
    _particleSystemFuse.StopAndClear();
    _particleSystemBomb.Play();
    _bombImage.SetEnabled(false);
    // The waiting effect goes on within this call, so it acts on the board before the shake
    // starts.
    Signal();
    _animationService.ShakeBoard().Forget();
    _audioSource.Play();
}

} // namespace Driftwood
