#pragma once

#include "platform/Engine.h"
#include "platform/scene/Stage.h"
#include "platform/text/Label.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Driftwood {

/// An image or a label as the screen shows it now.
struct DrawnPart {
    const Node* Source;
    CameraKind DrawnBy;
    /// On the screen, clipped to what shows.
    Rect Bounds;
};

/// Every image and label that hides what lies under it: not faded out, not clipped away, and not tinted see-through
/// as a glow is.
inline std::vector<DrawnPart> DrawnParts() {
    std::vector<DrawnPart> parts;
    for (const PlacedNode& placed : Engine::Current().World().Arrange()) {
        const Node& node = *placed.Source;
        const Graphic* graphic = node.Get<Image>();
        if (!graphic) graphic = node.Get<Label>();
        if (!graphic || placed.Where.Alpha <= 0 || graphic->GetColor().a < 1) continue;
        const Rect bounds = placed.Where.LocalToScreen.BoundsOf(placed.Where.LocalRect).Intersection(placed.Clip);
        if (bounds.Min.x < bounds.Max.x && bounds.Min.y < bounds.Max.y)
            parts.push_back({&node, placed.DrawnBy, bounds});
    }
    return parts;
}

} // namespace Driftwood
