/*
 * Moves the main camera over the map by drag, glide and flight. Drag sets the height from where
 * the finger started, and LateTick measures the resulting speed and lets the camera glide on after
 * release. Both go through SetHeight, which applies the limits that SetupCameraBounds has set. A
 * flight by FocusCameraOn moves the camera directly and holds LateTick off until it ends.
 */
#include "meta/map/SagaMapCameraPresenter.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/ScreenFitting.h"

namespace Driftwood {
namespace {

/// What is left of a glide's speed after a second.
constexpr float KDecelerationRate = 0.135f;

} // namespace

SagaMapCameraPresenter::SagaMapCameraPresenter(GameCameraView& camera, SagaMapView& view, ILevelProgressModel& progress,
                                               IDisposer& disposer, IRewardTargetsService& rewardTargets)
    : _camera(camera), _view(view), _progress(progress), _disposer(disposer), _rewardTargets(rewardTargets) {}

void SagaMapCameraPresenter::Initialize() {
    _rewardTargets.SetTarget(RewardTargetType::Character, _view.CharacterLocation());
    SetCameraPositionToSelectedLevel();
    _view.OnDrag().Subscribe(_disposer, [this](const PointerEventData& event) { Drag(event); });
    _view.OnBeginDrag().Subscribe(_disposer, [this](const PointerEventData& event) { BeginDrag(event); });
    _view.OnEndDrag().Subscribe(_disposer, [this] { _isDragging = false; });
}

void SagaMapCameraPresenter::LateTick() {
    if (_cameraFocusing) return;
    _camera.CameraMain().SetOrthographicSize(SagaMapView::KVisibleWidth / 2 / AspectRatioUtility::AspectRatio());
    const float seconds = Time().UnscaledDeltaTime;
    float glide = 0;
    if (!_isDragging) {
        // The power makes the decay independent of the frame rate: a speed of 10 is 1.35 after a
        // second, in one step or in sixty.
        _velocity *= std::pow(KDecelerationRate, seconds);
        if (std::abs(_velocity) < 1) _velocity = 0;
        glide = _velocity * seconds;
    } else if (seconds > 0) {
        // Smooths the speed: a frame of 0.02 s counts for 0.2, and one of 0.1 s or more replaces
        // the old value.
        _velocity = Lerp(_velocity, (Height() - _previousHeight) / seconds, Clamp01(seconds * 10));
    }
    SetHeight(Height() + glide);
    // Taken after the clamp, so a drag against a limit adds no speed.
    _previousHeight = Height();
}

Task<> SagaMapCameraPresenter::FocusCameraOn(float yPosition, float duration, Easing ease) {
    _cameraFocusing = true;
    Node& rig = _camera.Transform();
    co_await Tweens::Move(rig, {rig.Position().x, yPosition}, duration).SetEase(ease).Finished(_disposer.Token());
    _cameraFocusing = false;
}

void SagaMapCameraPresenter::SetupCameraBounds(bool isLast) {
    const Rect first = _view.ChapterViews().front()->Bounds();
    const float upper = isLast ? _view.ChapterViews().back()->Bounds().Max.y : _view.FogUpperBound().Position().y;
    _minY = first.Min.y;
    _maxY = std::max(first.Max.y, upper);
}

void SagaMapCameraPresenter::SetCameraPositionToSelectedLevel() {
    _camera.SetPosition({0, _view.LevelView(_progress.SelectedLevel().Value()).Transform().Position().y});
}

void SagaMapCameraPresenter::BeginDrag(const PointerEventData& event) {
    _isDragging = true;
    _previousHeight = _heightOnDragStart = Height();
    _mouseScreenPositionOnDragStart = event.Position;
}

void SagaMapCameraPresenter::Drag(const PointerEventData& event) {
    if (!_isDragging) return;
    const Camera& camera = _camera.CameraMain();
    // Both points are converted with the camera as it stands now, so its own movement cancels out.
    // A finger that goes up 2 units brings the camera from 10 to 8.
    const Vec2 way =
        camera.ScreenToWorldPoint(event.Position) - camera.ScreenToWorldPoint(_mouseScreenPositionOnDragStart);
    SetHeight(_heightOnDragStart - way.y);
}

// Keeps the screen's edges inside the bounds: from 0 to 50 with a half height of 10, the centre
// may go from 10 to 40. If the bounds are lower than the screen, the inner max pins the camera at
// low, since std::clamp must not get a reversed range.
void SagaMapCameraPresenter::SetHeight(float y) {
    const float halfHeight = _camera.CameraMain().OrthographicSize();
    const float low = _minY + halfHeight;
    _camera.SetPosition({_camera.Transform().Position().x, std::clamp(y, low, std::max(low, _maxY - halfHeight))});
}

} // namespace Driftwood
