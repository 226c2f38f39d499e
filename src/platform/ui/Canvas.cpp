/*
 * Derives a canvas's size and its placement in the world from the screen's shape and the chosen
 * camera, computed anew on each call.
 */
#include "platform/ui/Canvas.h"

#include "platform/Engine.h"
#include "platform/scene/Stage.h"

namespace Driftwood {

Canvas::Canvas(Node& node, CameraKind camera, Vec2 referenceResolution)
    : Component(node), _camera(camera), _referenceResolution(referenceResolution) {
    node._canvas = this;
}

Vec2 Canvas::Size() const {
    // A 1000 by 2000 screen with a reference height of 1600 gives 800 by 1600.
    return Screen().Size * (_referenceResolution.y / Screen().Size.y);
}

Affine Canvas::LocalToWorld() const {
    const Camera& camera = Engine::Current().World().GetCamera(_camera);
    const float scale = 2 * camera.OrthographicSize() / _referenceResolution.y;
    return Affine::From(camera.Transform().Position(), 0, Vec2::All(scale));
}

} // namespace Driftwood
