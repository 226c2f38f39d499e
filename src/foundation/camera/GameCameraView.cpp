/*
 * Looks up the shared cameras and post-process volume, sets up the effect, and converts positions
 * between the two cameras' worlds.
 */
#include "foundation/camera/GameCameraView.h"

#include "platform/Engine.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Theme.h"

namespace Driftwood {

GameCameraView::GameCameraView()
    : _cameraMain(Engine::Current().World().GetCamera(CameraKind::Main)),
      _cameraUi(Engine::Current().World().GetCamera(CameraKind::Ui)),
      _postProcessVolume(Engine::Current().World().PostProcess()) {
    _postProcessVolume.BlurSettings = {.Downsample = 2, .BlurSize = 3, .BlurIterations = 2};
    _postProcessVolume.Grading.Tint = Theme::KShade;
}

Vec2 GameCameraView::FromMainWorldPositionToUiWorld(const Node& worldPositioned) const {
    // The screen is the common ground: the main camera projects the point onto it, and the UI
    // camera takes it back into its own world.
    return _cameraUi.ScreenToWorldPoint(_cameraMain.WorldToScreenPoint(worldPositioned.Position()));
}

Vec2 GameCameraView::FromMainWorldToRectTransformUI(const Node& worldPositioned, const Node& rectTransform) const {
    // The inverse leads from the UI world into the node's local space.
    return rectTransform.LocalToWorld().Inverse()(FromMainWorldPositionToUiWorld(worldPositioned));
}

} // namespace Driftwood
