/*
 * Sets the camera to the model's fit at the start and later tweens it there in one second, one
 * move at a time.
 */
#include "gameplay/camera/GameCameraPresenter.h"

#include "platform/tween/Tweens.h"

namespace Driftwood {

void GameCameraPresenter::Initialize() {
    _targetPosition = _model.Position();
    _targetSize = _model.OrthoSize().Value();
    _view.SetPosition(_targetPosition);
    _view.CameraMain().SetOrthographicSize(_targetSize);
    _model.OrthoSize().Changes().Subscribe(_disposer, [this](float size) {
        // Compares with the camera's size at this moment, which may be in the middle of a move.
        if (IsNoticeable(std::abs(_view.CameraMain().OrthographicSize() - size))) Refit();
    });
    _model.OnFitted().Subscribe(_disposer, [this] {
        // Without abs, because a negative difference means there is room to spare. If the size
        // change has just caused a refit, the difference is not above 0 and no second one starts.
        if (IsNoticeable(_model.OrthoSizeFrom(_targetPosition) - _targetSize)) Refit();
    });
}

bool GameCameraPresenter::IsNoticeable(float sizeDifference) const {
    return sizeDifference >= _tilesConfig.GridSizeInWorldSpace().x;
}

void GameCameraPresenter::Refit() {
    constexpr float KSeconds = 1;
    _targetPosition = _model.Position();
    _targetSize = _model.OrthoSize().Value();
    Camera& camera = _view.CameraMain();
    // Kills the move in progress, so that two tweens don't pull at the camera.
    _refit.Clear();
    Node& rig = _view.Transform();
    const auto zoom = [&camera](float value) { camera.SetOrthographicSize(value); };
    const Sequence move = Sequence{rig}
                              .Append(Tweens::Move(rig, _targetPosition, KSeconds))
                              .Join(Tweens::Value(rig, camera.OrthographicSize(), _targetSize, KSeconds, zoom));
    _refit.OnDisposal([move] { move.Kill(); });
}

} // namespace Driftwood
