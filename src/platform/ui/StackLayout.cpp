/*
 * Walks the active children once, setting each one's place along the axis, then sizes the node to
 * the total.
 */
#include "platform/ui/StackLayout.h"

namespace Driftwood {

void StackLayout::Arrange() {
    const bool down = _axis == Axis::Vertical;
    const auto along = down ? &Vec2::y : &Vec2::x;
    float length = _padding;
    float gap = 0;
    for (const auto& child : Transform().Children()) {
        if (!child->Active()) continue;
        length += std::exchange(gap, _spacing);
        Place place = child->GetPlace();
        const float size = place.Size.*along;
        place.AnchorMin.*along = place.AnchorMax.*along = down ? 1 : 0;
        // Vertical, with padding 10, size 100 and pivot 0.5: -10 - 100 + 50 = -60, so the child
        // spans -10 to -110.
        place.Position.*along = (down ? -length - size : length) + size * place.Pivot.*along;
        child->SetPlace(place);
        length += size;
    }
    Vec2 size = Transform().Size();
    size.*along = length + _padding;
    Transform().SetSize(size);
}

} // namespace Driftwood
