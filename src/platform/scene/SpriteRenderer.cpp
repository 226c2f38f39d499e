/*
 * Draws a sprite at its own size around its own pivot, whatever the size in the node's place.
 */
#include "platform/scene/SpriteRenderer.h"

#include "platform/render/DrawList.h"

namespace Driftwood {

// A sprite of 200 by 100 with its pivot at (0.5, 0) reaches from (-1, 0) to (1, 1). Without a
// sprite the bounds are empty.
Rect SpriteRenderer::LocalBounds() const {
    constexpr float KArtUnitsPerWorldUnit = 100;
    if (!_sprite) return {};
    const Vec2 size = _sprite->Size / KArtUnitsPerWorldUnit;
    return {-size * _sprite->Pivot, size - size * _sprite->Pivot};
}

void SpriteRenderer::Draw(DrawList& list, const Projection& projection) {
    if (!_sprite) return;
    const Rect bounds = LocalBounds();
    list.AddPatch({_sprite, projection.LocalToScreen, bounds, GetColor().Faded(projection.Alpha), GetMaterial()},
                  bounds);
}

SpriteRenderer& AddSprite(Node& parent, Sprite sprite, Vec2 position) {
    return parent.AddChild(Place::Center(position)).Add<SpriteRenderer>(sprite);
}

} // namespace Driftwood
