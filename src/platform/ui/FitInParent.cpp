#include "platform/ui/FitInParent.h"

namespace Driftwood {
namespace {

/// The largest scale at which a reach of `reach` from `pivot` ends before `limit`, along one side of one axis.
float ScaleWithin(float pivot, float reach, float limit) {
    return reach == 0 ? 1 : std::max((limit - pivot) / reach, 0.0f);
}

} // namespace

void FitInParent::Fit() {
    const Node& node = Transform();
    if (!node.Parent()) return;
    const Rect room = node.Parent()->LocalRect();
    const Vec2 pivot = node.LocalPosition();
    Rect reach = node.LocalRect();
    reach.Min = reach.Min - Vec2{_margin.Left, _margin.Bottom};
    reach.Max += Vec2{_margin.Right, _margin.Top};
    const float scale =
        std::min({1.0f, ScaleWithin(pivot.x, reach.Min.x, room.Min.x), ScaleWithin(pivot.x, reach.Max.x, room.Max.x),
                  ScaleWithin(pivot.y, reach.Min.y, room.Min.y), ScaleWithin(pivot.y, reach.Max.y, room.Max.y)});
    Transform().SetScale(scale);
}

} // namespace Driftwood
