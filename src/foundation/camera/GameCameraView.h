#pragma once

#include "platform/render/PostProcessVolume.h"
#include "platform/scene/Camera.h"

namespace Driftwood {

/// The camera rig that all scenes share. Only the main camera moves: the UI camera's world stands still.
class GameCameraView {
public:
    GameCameraView();

    Node& Transform() const { return _cameraMain.Transform(); }
    Camera& CameraMain() const { return _cameraMain; }
    Camera& CameraUi() const { return _cameraUi; }
    Driftwood::PostProcessVolume& PostProcessVolume() const { return _postProcessVolume; }

    void SetPosition(Vec2 position) const { Transform().SetPosition(position); }
    /// The point of the UI camera's world that is seen where the main camera shows the node.
    Vec2 FromMainWorldPositionToUiWorld(const Node& worldPositioned) const;
    /// The same point, in the space of a node that the UI camera draws.
    Vec2 FromMainWorldToRectTransformUI(const Node& worldPositioned, const Node& rectTransform) const;

private:
    Camera& _cameraMain;
    Camera& _cameraUi;
    Driftwood::PostProcessVolume& _postProcessVolume;
};

} // namespace Driftwood
