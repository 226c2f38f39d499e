#include "gameplay/camera/GameCameraPresenter.h"

#include "platform/tween/Tweens.h"

namespace Driftwood {

void GameCameraPresenter::Initialize() {
    _view.SetPosition(_model.Position());
    _view.CameraMain().SetOrthographicSize(_model.OrthoSize().Value());
    _model.OrthoSize().Changes().Subscribe(_disposer, [this](float size) { Refit(size); });
}

void GameCameraPresenter::Refit(float size) {
    constexpr float KSeconds = 1;
    Camera& camera = _view.CameraMain();
    if (std::abs(camera.OrthographicSize() - size) < _tilesConfig.GridSizeInWorldSpace().x) return;
    _refit.Clear();
    Node& rig = _view.Transform();
    const auto zoom = [&camera](float value) { camera.SetOrthographicSize(value); };
    const Sequence move = Sequence{rig}
                              .Append(Tweens::Move(rig, _model.Position(), KSeconds))
                              .Join(Tweens::Value(rig, camera.OrthographicSize(), size, KSeconds, zoom));
    _refit.OnDisposal([move] { move.Kill(); });
}

} // namespace Driftwood
