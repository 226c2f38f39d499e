#pragma once

#include "platform/scene/Node.h"

namespace Driftwood {

/// Makes a node's rectangle catch the pointer: the box collider of the world and the tap area of the UI.
///
/// The events go to the nearest handler on this node or above it. With no handler there, they are swallowed.
class HitArea : public Component {
public:
    /// `margin` widens the area on every side, for targets that look smaller than a finger.
    explicit HitArea(Node& node, float margin = 0) : Component(node), _margin(margin) { node._hitArea = this; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    Rect Around(const Rect& rect) const { return {rect.Min - Vec2::All(_margin), rect.Max + Vec2::All(_margin)}; }

private:
    float _margin;
    bool _enabled = true;
};

} // namespace Driftwood
