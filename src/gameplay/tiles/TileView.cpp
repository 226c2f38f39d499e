/*
 * Builds the node tree of a tile and changes how it looks on request. Body, icon and overlay are
 * sprites on the tile's node, while badge, count, sparks and warning pulse hang under one bomb
 * group that is shown, moved and lifted as a whole. Tints reach the sprites and the count through
 * one shared list, and a new tint cancels the fade before it. The view holds no game rules:
 * callers decide what is visible.
 */
#include "gameplay/tiles/TileView.h"

#include "platform/scene/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

ParticleSettings IceGlints() {
    return {.Picture = "effects/spark",
            .Rate = 0.9f,
            .Loop = true,
            .PlayOnEnable = true,
            .Lifetime{0.5f, 0.8f},
            .Size{0.3f, 0.5f},
            .Spin{-90, 90},
            .FadeIn = 0.4f,
            .FadeOut = 0.6f};
}

// Much denser and shorter-lived than the ice glints, at a rate of 22 against 0.9, so it reads as a
// steady burning fuse.
ParticleSettings FuseSparks() {
    return {.Picture = "effects/spark",
            .Colors{Theme::KGold, Theme::KCoral},
            .Rate = 22,
            .Loop = true,
            .PlayOnEnable = true,
            .Direction{10, 130},
            .Speed{0.6f, 1.6f},
            .Lifetime{0.2f, 0.35f},
            .Size{0.2f, 0.34f},
            .EndScale = 0.3f};
}

Node& AddWarningPulse(Node& parent) {
    Node& pulse = parent.AddChild();
    SpriteRenderer& glow = AddSprite(pulse, "effects/glow");
    SpriteRenderer& ring = AddSprite(pulse, "effects/ring");
    // The glow shrinks from 1.3 while the ring grows from 0.4, and both end at 0.9. The references
    // stay valid because both sprites sit under the node that carries the animator.
    const auto pose = [&glow, &ring](float t) {
        constexpr Color KAlarm{1, 0.12f, 0.06f, 1};
        glow.Transform().SetScale(Lerp(1.3f, 0.9f, t));
        glow.SetColor(KAlarm);
        ring.Transform().SetScale(Lerp(0.4f, 0.9f, t));
        // Squaring t keeps the ring strong early and drops it late: alpha is 0.75 halfway and 0 at
        // the end.
        ring.SetColor(KAlarm.WithAlpha(1 - t * t));
    };
    // Returns the pulse's own node, so the caller can switch glow, ring and animation together.
    return pulse.Add<Animator>(Animator::Clip{.Duration = 0.55f, .Pose = pose}).Transform();
}

/// Tiles on the board sort by their layer. A bomb's count is what the player must watch, so it is drawn in front of the
/// tiles that cover its own; no board has this many layers.
constexpr int KCountLift = 50;

} // namespace

// Members are built in the order the header declares them, so _bombGroup must stay declared ahead
// of the parts that are added to it.
TileView::TileView(Node& node)
    : View(node),
      _collider(node.Add<HitArea>()),
      _trail(node.AddChild().Add<TrailRenderer>("effects/trail", 1.3f, 0.16f)),
      _tileSpriteRenderer(AddSprite(node, {})),
      _iconSpriteRenderer(AddSprite(node, {})),
      _overlaySpriteRenderer(AddSprite(node, {})),
      _particleSystemShine(AddParticles(node, IceGlints())),
      _bombGroup(node.AddChild()),
      _bombWarningEffect(AddWarningPulse(_bombGroup)),
      _bombSpriteRenderer(AddSprite(_bombGroup, "tiles/bomb_badge", {0.04f, 0.06f})),
      _bombText(
          Kit::AddLabel(_bombGroup, "_bombText", {}, Theme::KNumber.Sized(0.6f), Place::Center({}, {0.66f, 0.66f}))),
      _bombActiveEffect(AddParticles(_bombGroup, FuseSparks(), {0.46f, 0.47f}).Transform()) {
    _bombGroup.SetScale(1.05f);
    _bombGroup.SetSortingLift(KCountLift);
    DisableTrail();
}

std::array<Graphic*, 5> TileView::TintedParts() const {
    // Glow, sparks, glints and trail are left out, so they keep their own colours on a blocked
    // tile. A new part that should darken with the tile belongs here, and the array's size must
    // grow with it.
    return {&_tileSpriteRenderer, &_iconSpriteRenderer, &_overlaySpriteRenderer, &_bombSpriteRenderer, &_bombText};
}

void TileView::SetTint(Color color) {
    // A fade still running would otherwise paint over the new colour on its next step.
    _tintSequence.Kill();
    for (Graphic* part : TintedParts()) part->SetColor(color);
}

void TileView::AnimateTint(Color color, float duration) {
    _tintSequence.Kill();
    _tintSequence = Sequence{Transform()};
    // Joined rather than appended, so the parts fade together and the whole takes one duration.
    for (Graphic* part : TintedParts()) _tintSequence.Join(Tweens::Tint(*part, color, duration));
}

void TileView::ApplySizeSettings(const ElementSizeSettings& settings) {
    // The scale applies to the icon alone; the body takes its size from the sprite chosen for it.
    _iconSpriteRenderer.Transform().SetScale(settings.IconScale);
    _iconSpriteRenderer.Transform().SetLocalPosition(settings.IconSpriteOffset);
    _tileSpriteRenderer.SetSprite(settings.Sprite);
    _tileSpriteRenderer.Transform().SetLocalPosition(settings.TileSpriteOffset);
}

void TileView::SetHitBoxSize(Vec2 size) {
    Transform().SetSize(size);
    // Glints appear within the middle 70% of each side: a 2 by 2 tile gets an area of 1.4 by 1.4,
    // which keeps them off the edges.
    _particleSystemShine.Settings().Area = size * 0.7f;
}

void TileView::OverlayVisible(bool visible, const Material& iconMaterial) {
    _overlaySpriteRenderer.SetVisible(visible);
    // Set whether the overlay is shown or hidden, so hiding it must come with the plain material
    // or the icon keeps its old look.
    _iconSpriteRenderer.SetMaterial(iconMaterial);
}

void TileView::SetTrailActive(Color color) {
    _trail.SetColor(color);
    _trail.SetVisible(true);
}

} // namespace Driftwood
