#pragma once

#include "platform/assets/Sprite.h"
#include "platform/scene/Graphic.h"

namespace Driftwood {

/// A tapering ribbon along the way that the node has just come. Disabling or hiding it drops the ribbon.
class TrailRenderer : public Graphic {
public:
    /// `width` is in the node's units; the ribbon reaches `seconds` back.
    TrailRenderer(Node& node, Sprite sprite, float width, float seconds);

    void Draw(DrawList& list, const Projection& projection) override;

protected:
    void OnDisable() override { _points.clear(); }

private:
    class Recorder;

    struct Point {
        Vec2 Position;
        float Age;
    };

    void Record();

    Sprite _sprite;
    float _width;
    float _seconds;
    /// In the world, oldest first.
    std::vector<Point> _points;
};

} // namespace Driftwood
