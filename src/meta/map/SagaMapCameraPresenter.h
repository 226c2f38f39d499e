/*
 * Declares the presenter that controls the camera's height on the map, with the drag, glide and
 * bounds state that its methods share between frames.
 */
#pragma once

#include "economy/rewards/IRewardTargetsService.h"
#include "foundation/camera/GameCameraView.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/map/ISagaMapCameraPresenter.h"
#include "meta/map/SagaMapView.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class SagaMapCameraPresenter final : public Implements<ISagaMapCameraPresenter, IInitializable, ILateTickable>,
                                     public TaskOwner {
public:
    SagaMapCameraPresenter(GameCameraView& camera, SagaMapView& view, ILevelProgressModel& progress,
                           IDisposer& disposer, IRewardTargetsService& rewardTargets);

    void Initialize() override;
    void LateTick() override;

    Task<> FocusCameraOn(float yPosition, float duration, Easing ease) override;
    void SetupCameraBounds(bool isLast) override;
    void SetCameraPositionToSelectedLevel() override;

private:
    void BeginDrag(const PointerEventData& event);
    void Drag(const PointerEventData& event);
    float Height() const { return _camera.Transform().Position().y; }
    /// Within the bounds.
    void SetHeight(float y);

    GameCameraView& _camera;
    SagaMapView& _view;
    ILevelProgressModel& _progress;
    IDisposer& _disposer;
    IRewardTargetsService& _rewardTargets;
    // In screen coordinates; Drag converts it anew at each event.
    Vec2 _mouseScreenPositionOnDragStart;
    bool _isDragging = false;
    float _heightOnDragStart = 0;
    // Height at the end of the last LateTick, or at the start of a drag, from which the speed is
    // measured.
    float _previousHeight = 0;
    float _velocity = 0;
    // Edges of the area that may be seen, not limits of the camera's centre. Both are 0 until
    // SetupCameraBounds runs, and until then SetHeight holds the camera at half the visible
    // height.
    float _maxY = 0;
    float _minY = 0;
    bool _cameraFocusing = false;
};

} // namespace Driftwood
