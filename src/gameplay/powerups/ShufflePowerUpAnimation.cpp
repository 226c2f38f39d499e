/*
 * Builds the brush, its dust and its sounds, and composes the tween that sweeps the board. The
 * brush flies to its target, swings through three strokes and flies home, while each stroke starts
 * one part of the board's clearing animation. Strokes are appended one after another but sweeps
 * are inserted at computed times, so both depend on the same duration constants. The signal goes
 * out when the last sweep ends.
 */
#include "gameplay/powerups/ShufflePowerUpAnimation.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"
#include "presentation/animations/IAnimationService.h"

namespace Driftwood {
namespace {

constexpr float KMoveDuration = 0.35f;
constexpr float KMidSize = 3.6f;
constexpr float KFinalSize = 3.2f;
constexpr float KRotationDelay = 0.1f;
constexpr float KStrokeDuration = 0.24f;
constexpr float KMoveFinalDuration = 0.3f;

/// The brush is drawn leaning, so it hangs straight down halfway between these.
constexpr float KBristlesLeft = -10;
constexpr float KBristlesRight = 80;
constexpr int KStrokeCount = 3;

// Counted from 0, strokes 0 and 2 go right and stroke 1 goes left.
constexpr bool SweepsRight(int stroke) {
    return stroke % 2 == 0;
}

ParticleSystem& AddDust(Node& parent, bool toTheRight) {
    // The two headings mirror each other: the fan spans -15 to 45 degrees to the right, and 135 to
    // 195 to the left.
    const float heading = toTheRight ? 15 : 165;
    const FloatRange fan{heading - 30, heading + 30};
    ParticleSystem& dust = AddParticles(parent,
                                        {.Picture = "effects/puff",
                                         .StartColor = Theme::KPaper.WithAlpha(0.85f),
                                         .Burst = 12,
                                         .Area = {260, 120},
                                         .Direction = fan,
                                         .Speed = {600, 1500},
                                         .Drag = 3.5f,
                                         .Lifetime = {0.4f, 0.65f},
                                         .Size = {90, 170},
                                         .StartScale = 0.5f,
                                         .EndScale = 1.3f,
                                         .Rotation = {0, 360},
                                         .Spin = {-90, 90},
                                         .FadeOut = 0.7f},
                                        {0, -170});
    // The glints hang under the dust and share its fan. Only the dust is returned, so they have to
    // go along with it.
    ParticleSystem& glints = AddParticles(dust.Transform(), {.Picture = "effects/spark",
                                                             .StartColor = Theme::KGold,
                                                             .Burst = 8,
                                                             .Area = {260, 160},
                                                             .Direction = fan,
                                                             .Speed = {700, 1700},
                                                             .Drag = 3,
                                                             .Lifetime = {0.4f, 0.7f},
                                                             .Size = {40, 80},
                                                             .EndScale = 0.2f});
    // The brush's sequence ignores the time scale too; scaled particles would fall out of step
    // with it whenever the scale is not 1.
    dust.SetUnscaled(true);
    glints.SetUnscaled(true);
    return dust;
}

} // namespace

ShufflePowerUpAnimation::ShufflePowerUpAnimation(Node& node, IAnimationService& animationService,
                                                 IPowerUpAnimationProgressModel& progressModel, Node& brushTarget)
    : AbstractPowerUpButtonAnimation(node, animationService, progressModel),
      _brush(Kit::AddImage(node, "powerups/brush", Place::Fill()).Transform()),
      _brushTarget(brushTarget) {
    // The dust of a stroke blows the way that the brush swings in the stroke of the same index.
    // The clips are numbered from 1, so stroke 0 plays brush_1.
    for (int stroke = 0; stroke < KStrokeCount; ++stroke)
        _strokes.push_back(
            {AddDust(brushTarget, SweepsRight(stroke)), {AudioClip{"brush_" + std::to_string(stroke + 1)}, 1}});
}

Tween ShufflePowerUpAnimation::CreateAnimation() {
    const Sequence sequence{Transform()};
    InsertFlight(sequence);
    for (int stroke = 0; stroke < KStrokeCount; ++stroke) {
        // The flight ends at -10 degrees, so the strokes turn to 80, back to -10 and to 80 again,
        // 90 degrees each time.
        const float degrees = SweepsRight(stroke) ? KBristlesRight : KBristlesLeft;
        sequence.Append(Tweens::Rotate(_brush, degrees, KStrokeDuration).SetEase(Ease::InOutSine));
    }
    // Comes before the flight home is appended, so a last sweep that outlasts the strokes, which
    // end at 0.35 + 3 * 0.24 = 1.07 seconds, delays the return.
    InsertSweeps(sequence);

    // Position, size and angle go home together within the same 0.3 seconds.
    sequence.Append(Tweens::LocalMove(_brush, {}, KMoveFinalDuration).SetEase(Ease::InOutQuad));
    sequence.Join(Tweens::Scale(_brush, 1, KMoveFinalDuration).SetEase(Ease::InOutQuad));
    sequence.Join(Tweens::Rotate(_brush, 0, KMoveFinalDuration).SetEase(Ease::InOutQuad));
    return sequence.SetUnscaled();
}

void ShufflePowerUpAnimation::InsertFlight(const Sequence& sequence) {
    constexpr float KHalf = KMoveDuration / 2;
    // The brush moves in local space, so the target's position is converted first.
    sequence.Append(Tweens::LocalMove(_brush, LocalPositionOf(_brushTarget), KMoveDuration).SetEase(Ease::OutCubic));
    // The brush overshoots to 3.6 in the first 0.175 seconds and settles at 3.2 in the second
    // half.
    sequence.Join(Tweens::Scale(_brush, KMidSize, KHalf));
    sequence.Insert(KHalf, Tweens::Scale(_brush, KFinalSize, KHalf).SetEase(Ease::InOutSine));
    // Starts 0.1 seconds in and takes 0.25, so the brush is tilted for the first stroke just as it
    // arrives.
    sequence.Insert(KRotationDelay, Tweens::Rotate(_brush, KBristlesLeft, KMoveDuration - KRotationDelay));
}

void ShufflePowerUpAnimation::InsertSweeps(const Sequence& sequence) {
    float sweptAt = 0;
    for (int step = 0; const Stroke& stroke : _strokes) {
        // Each sweep begins 30 percent into its stroke, when the brush is already moving: at
        // 0.422, 0.662 and 0.902 seconds.
        const float start = KMoveDuration + (static_cast<float>(step) + 0.3f) * KStrokeDuration;
        sequence.InsertCallback(start, [&stroke] {
            stroke.Dust.Play();
            stroke.Sound.Play();
        });
        // The index is advanced only here, after the start time has been computed from it.
        const Sequence sweep = _animationService.StartClearingBoardAnimation(step++);
        // Overwritten in each round, so the end of the last sweep remains. If that sweep lasts 0.5
        // seconds, the signal comes at 0.902 + 0.5 = 1.402.
        sweptAt = start + sweep.Duration();
        sequence.Insert(start, sweep);
    }
    sequence.InsertCallback(sweptAt, [this] { Signal(); });
}

} // namespace Driftwood
