/*
 * Moves, bobs or turns a component's node a little each frame, scaled by frame time so that the
 * speed doesn't hang on the frame rate. FloatAnimation computes its position from a stored home,
 * while the others start from the node's current transform.
 */
#include "foundation/motion/IdleMotions.h"

#include "platform/scene/Stage.h"
#include "platform/ui/ScreenFitting.h"

namespace Driftwood {

void ObjectHorizontalMovement::Update() {
    const auto boundsOf = [](const Node& node) { return node.LocalToWorld().BoundsOf(node.LocalRect()); };
    Vec2 position = Transform().AnchoredPosition() + Vec2{_speed * Time().DeltaTime, 0};
    const bool culled = !boundsOf(Transform()).Overlaps(boundsOf(_referenceRect));
    // The exchange stores the new state and yields the old one, so the jump happens only in the
    // frame in which the node becomes culled. Without this it would be put back in each frame
    // spent outside and could never drift in again.
    if (!std::exchange(_culled, culled) && culled) position.x = _referenceRect.Size().x;
    Transform().SetAnchoredPosition(position);
}

void SpriteRendererObjectHorizontalMovement::Update() {
    // Measured every frame, since the camera's size follows the window's shape.
    const float cameraSize = Engine::Current().World().GetCamera(CameraKind::Main).OrthographicSize();
    const float width = Transform().LocalToWorld().BoundsOf(_spriteRenderer.LocalBounds()).Size().x;
    // With a width of 2, a camera size of 5 and an aspect ratio of 0.5 the limit is 4.5: a sprite
    // that passes -4.5 restarts at 4.5.
    const float outScreenPos = width + cameraSize * AspectRatioUtility::AspectRatio();
    Vec2 position = Transform().LocalPosition() + Vec2{_speed * 0.5f * Time().DeltaTime, 0};
    if (position.x < -outScreenPos) position.x = outScreenPos;
    Transform().SetLocalPosition(position);
}

void FloatAnimation::Update() {
    // Sine repeats after a full turn, so wrapping causes no jump and keeps the phase small enough
    // to stay precise.
    _phase = std::fmod(_phase + Time().DeltaTime * _speed, 2 * KPi);
    Transform().SetAnchoredPosition(_home + Vec2{0, std::sin(_phase) * _range});
}

void FloatingPosition::Update() {
    if (!Active) return;
    const auto sway = static_cast<float>(std::sin(Time().Elapsed * _speed));
    // The sine acts as a velocity here: it is added to the current position, so moves made by
    // other code are kept.
    Transform().SetAnchoredPosition(Transform().AnchoredPosition() + _amount * (sway * Time().DeltaTime));
}

void AutoRotate::Update() {
    Transform().SetRotation(std::fmod(Transform().Rotation() + Rotation * Time().DeltaTime, 360.0f));
}

} // namespace Driftwood
