#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Graphic.h"

namespace Driftwood {

/// A picture in the world, at its own size and around its own pivot: 100 art units make one world unit.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(Node& node, Sprite sprite = {}) : Graphic(node), _sprite(sprite) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    Rect LocalBounds() const;

    void Draw(DrawList& list, const Projection& projection) override;

private:
    Sprite _sprite;
};

SpriteRenderer& AddSprite(Node& parent, Sprite sprite, Vec2 position = {});

} // namespace Driftwood
