/*
 * Declares what a tile shows and the one input it takes. Presses go out through a stream, and
 * looks come in through small setters that mostly pass straight to one part. The parts are held by
 * reference because the node tree owns them, so they are valid only as long as the tile's node.
 */
#pragma once

#include "gameplay/tiles/ITilesConfig.h"
#include "platform/input/HitArea.h"
#include "platform/input/PointerHandlers.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/text/Label.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

/// One tile on the board or in the bar. TileViewSetupUtility dresses it.
class TileView final : public View, public IPointerHandler {
public:
    explicit TileView(Node& node);

    /// On the press, not the release, so that quick play feels immediate.
    const Stream<>& OnClicked() const { return _onClicked; }
    // Published without asking whether the tile can be played; TilePresenter makes that check.
    void OnPointerDown(const PointerEventData&) override { _onClicked.Publish(); }

    void SetTint(Color color);
    void AnimateTint(Color color, float duration);
    // Order and layer are set on the tile's root node, not part by part.
    void SetSortingOrder(int order) { Transform().SetSortingOrder(order); }
    void SetSortingLayerId(SortingLayerHash layer) { Transform().SetSortingLayer(layer); }

    void ApplySizeSettings(const ElementSizeSettings& settings);
    void SetHitBoxSize(Vec2 size);
    void SetHitBoxEnabled(bool enabled) { _collider.SetEnabled(enabled); }
    void SetIconSprite(Sprite sprite) { _iconSpriteRenderer.SetSprite(sprite); }
    void SetIconVisible(bool visible) { _iconSpriteRenderer.SetVisible(visible); }
    void SetOverlaySprite(Sprite sprite) { _overlaySpriteRenderer.SetSprite(sprite); }
    void OverlayVisible(bool visible, const Material& iconMaterial);
    void SetTileMaterial(const Material& material) { _tileSpriteRenderer.SetMaterial(material); }
    // Serves both an ice tile and a frozen face, since the two share the same glints.
    void SetIsIce(bool isIce) { _particleSystemShine.SetVisible(isIce); }

    // Hides badge, count, sparks and pulse at once. The two effect setters below switch nodes
    // inside this group, so they show nothing while it is inactive.
    void SetBombOverlayVisible(bool visible) { _bombGroup.SetActive(visible); }
    void SetBombGroupOffset(Vec2 offset) { _bombGroup.SetLocalPosition(offset); }
    void SetBombTurnsLeft(int turns) { _bombText.SetText(std::to_string(turns)); }
    void SetBombActiveEffectVisible(bool visible) { _bombActiveEffect.SetActive(visible); }
    void SetBombWarningEffectVisible(bool visible) { _bombWarningEffect.SetActive(visible); }

    void DisableTrail() { _trail.SetVisible(false); }
    void SetTrailActive(Color color);

private:
    // The parts that SetTint and AnimateTint colour alike.
    std::array<Graphic*, 5> TintedParts() const;

    HitArea& _collider;
    TrailRenderer& _trail;
    SpriteRenderer& _tileSpriteRenderer;
    SpriteRenderer& _iconSpriteRenderer;
    SpriteRenderer& _overlaySpriteRenderer;
    ParticleSystem& _particleSystemShine;
    // Parent of the four bomb parts declared after it. They are created from it in the
    // constructor, so it has to come first.
    Node& _bombGroup;
    Node& _bombWarningEffect;
    SpriteRenderer& _bombSpriteRenderer;
    Label& _bombText;
    Node& _bombActiveEffect;
    Subject<> _onClicked;
    // Kept so that a later tint can stop a fade that is still running.
    Sequence _tintSequence;
};

} // namespace Driftwood
