#pragma once

#include "platform/scene/Node.h"

namespace Driftwood {

/// An orthographic camera that looks at its node's position.
class Camera : public Component {
public:
    using Component::Component;

    /// Half the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen()(point); }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return WorldToScreen().Inverse()(point); }

private:
    float _orthographicSize = 9.6f;
};

/// Where a node's pivot is seen, in pixels, whichever camera draws it.
Vec2 ScreenPositionOf(const Node& node);

} // namespace Driftwood
