/*
 * Builds the looks of the tile effects from a few shared recipes: flying shards, twinkling
 * sprites, a growing ring and an animated puff. Each particle view passes one recipe to its base
 * as the main system and may add more systems to the same node. As a view finishes only when its
 * last particle has died, the longest lifetime among its systems sets how long callers wait.
 */
#include "presentation/effects/TileEffectViews.h"

#include "platform/scene/SpriteRenderer.h"
#include "platform/ui/Theme.h"

namespace Driftwood {
namespace {

constexpr Color KMysteryPurple = Color::Hex(0xC9A2FF);

// Shards are pulled down by gravity, whereas twinkles only spread and are slowed by drag.
ParticleSettings Shards(Color color, FloatRange lifetime) {
    return {.Picture = "effects/shard",
            .StartColor = color,
            .Burst = 12,
            .Radius{0.2f, 0.7f},
            .Speed{5, 11},
            .Gravity{0, -14},
            .Drag = 3,
            .Lifetime = lifetime,
            .Size{0.3f, 0.6f},
            .EndScale = 0.5f,
            .Rotation{0, 360},
            .Spin{-500, 500}};
}

ParticleSettings Twinkles(Sprite picture, Color color, FloatRange lifetime) {
    return {.Picture = picture,
            .StartColor = color,
            .Burst = 9,
            .Radius = 0.5f,
            .Speed{6, 12},
            .Drag = 6,
            .Lifetime = lifetime,
            .Size{0.45f, 0.8f},
            .EndScale = 0.2f,
            .Spin{-240, 240}};
}

// One particle with no speed set: the wave comes from its growth, not from travel.
ParticleSettings Shockwave(Color color, float lifetime) {
    return {.Picture = "effects/ring",
            .StartColor = color,
            .Burst = 1,
            .Lifetime = lifetime,
            .Size = 1.2f,
            .EndScale = 3.2f,
            .FadeOut = 0.7f};
}

Animator::Clip Fireball(Node& node) {
    SpriteRenderer& puff = AddSprite(node, "effects/puff");
    // The pose keeps a reference to the sprite, which must therefore live as long as the clip.
    return {.Duration = 0.4f, .Loop = false, .Pose = [&puff](float t) {
                // t * (2 - t) grows fast and then settles: halfway through it is 0.75, which makes
                // the scale 0.6 + 2 * 0.75 = 2.1.
                puff.Transform().SetScale(Lerp(0.6f, 2.6f, t * (2 - t)));
                // The end colour has an alpha of 0, so the puff has faded out when the clip ends.
                puff.SetColor(Lerp(Theme::KGold, Theme::KCoral.WithAlpha(0), t));
            }};
}

} // namespace

NormalTileBreakEffectView::NormalTileBreakEffectView(Node& node)
    : ParticleEffectView(node, Shards(Theme::KPaper, {0.4f, 0.6f})) {}

// The shards of the base class are the system coloured as the tile. They and the stars live up to
// 0.6, so the ring at 0.35 never decides the end.
NormalTileBreakEffectViewVariation2::NormalTileBreakEffectViewVariation2(Node& node)
    : NormalTileBreakEffectView(node),
      _coloredParticlesVariation2(AddParticles(node, Shockwave(Theme::KGold, 0.35f))),
      _iconColoredParticles(AddParticles(node, Twinkles("effects/star", Theme::KGold, {0.4f, 0.6f}))) {}

IceTileBreakEffectView::IceTileBreakEffectView(Node& node)
    : ParticleEffectView(node, Shards(Theme::KIce, {0.25f, 0.36f})) {
    // Uses the shards' lifetime range, so the flakes don't prolong the effect beyond 0.36.
    AddParticles(node, Twinkles("effects/snowflake", Color::White(), {0.25f, 0.36f}));
}

RevealMysteryTileEffectView::RevealMysteryTileEffectView(Node& node)
    : ParticleEffectView(node, Shockwave(KMysteryPurple, 0.22f)) {
    // The sparks may outlive the ring, 0.24 against 0.22, and so set the longest wait.
    AddParticles(node, Twinkles("effects/spark", KMysteryPurple, {0.18f, 0.24f}));
}

TileExplosionAnimationEffectView::TileExplosionAnimationEffectView(Node& node)
    : AnimationEffectView(node, Fireball(node)) {}

} // namespace Driftwood
