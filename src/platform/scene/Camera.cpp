/*
 * Converts world positions to pixels for a camera, and for a node through whichever camera draws
 * it.
 */
#include "platform/scene/Camera.h"

#include "platform/Engine.h"
#include "platform/scene/Stage.h"

namespace Driftwood {

// The camera's position lands in the middle of the screen. With a half height of 9.6 and a screen
// 1920 pixels high, one unit is 100 pixels.
Affine Camera::WorldToScreen() const {
    const Vec2 screen = Screen().Size;
    const float pixelsPerUnit = screen.y / (2 * _orthographicSize);
    return Affine::From(screen / 2 - Transform().Position() * pixelsPerUnit, 0, Vec2::All(pixelsPerUnit));
}

Vec2 ScreenPositionOf(const Node& node) {
    return Engine::Current().World().GetCamera(node.DrawnBy()).WorldToScreenPoint(node.Position());
}

} // namespace Driftwood
