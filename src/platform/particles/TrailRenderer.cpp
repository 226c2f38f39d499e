/*
 * Keeps a short history of a node's world positions and draws it as a strip of quads. The
 * recorder's LateUpdate calls Record, which ages, drops and adds points; Draw only reads them and
 * joins each neighbouring pair. Age reduces both width and opacity, so the ribbon thins out
 * towards its tail.
 */
#include "platform/particles/TrailRenderer.h"

#include "platform/Engine.h"
#include "platform/render/DrawList.h"

namespace Driftwood {

class TrailRenderer::Recorder final : public Behaviour {
public:
    Recorder(Node& node, TrailRenderer& trail) : Behaviour(node), _trail(trail) {}

    void LateUpdate() override { _trail.Record(); }

private:
    TrailRenderer& _trail;
};

TrailRenderer::TrailRenderer(Node& node, Sprite sprite, float width, float seconds)
    : Graphic(node), _sprite(sprite), _width(width), _seconds(seconds) {
    node.Add<Recorder>(*this);
}

void TrailRenderer::Record() {
    if (!Enabled()) return _points.clear();
    for (Point& point : _points) point.Age += Time().DeltaTime;
    std::erase_if(_points, [this](const Point& point) { return point.Age > _seconds; });
    const Affine world = Transform().LocalToWorld();
    const float shortestStep = _width * world.XAxis.Length() / 20;
    // A new point needs a move of more than a twentieth of the ribbon's width: 0.1 for width 2 at
    // scale 1. A resting node adds none, so its ribbon ages away.
    if (_points.empty() || (world.Origin - _points.back().Position).Length() > shortestStep)
        _points.push_back({world.Origin, 0});
}

void TrailRenderer::Draw(DrawList& list, const Projection& projection) {
    // Points are in the world but the width is local; scales of 300 and 100 pixels per unit turn
    // width 2 into a half-width of 3.
    const float halfWidth =
        _width / 2 * projection.LocalToScreen.XAxis.Length() / projection.WorldToScreen.XAxis.Length();
    const auto strength = [this](size_t i) { return 1 - _points[i].Age / _seconds; };
    const auto side = [&](size_t i) {
        // The two quads that meet at a point share this edge, so no gap opens between them at a
        // bend.
        const Vec2 along = _points[std::min(i + 1, _points.size() - 1)].Position - _points[i > 0 ? i - 1 : 0].Position;
        return along.Normalized().Perpendicular() * halfWidth * strength(i);
    };
    const Brush brush{_sprite, projection.WorldToScreen, {}, GetColor().Faded(projection.Alpha), GetMaterial()};
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec2 from = _points[i - 1].Position;
        const Vec2 to = _points[i].Position;
        // Both ends of the part have x 0.5, so the sprite's middle column is stretched along the
        // ribbon.
        list.AddShape(brush, {from - side(i - 1), to - side(i), to + side(i), from + side(i - 1)},
                      DrawList::CornersOf({{0.5f, 0}, {0.5f, 1}}),
                      {strength(i - 1), strength(i), strength(i), strength(i - 1)});
    }
}

} // namespace Driftwood
