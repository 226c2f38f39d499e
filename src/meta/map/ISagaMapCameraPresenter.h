#pragma once

#include "platform/tasks/Task.h"
#include "platform/tween/Easing.h"

namespace Driftwood {

/// The main camera on the map. It moves only up and down, and keeps within its bounds except while it flies.
class ISagaMapCameraPresenter {
public:
    virtual ~ISagaMapCameraPresenter() = default;

    virtual Task<> FocusCameraOn(float yPosition, float duration, Easing ease) = 0;
    /// Up to the fog where it stands now, or with `isLast` up to the top of the map.
    virtual void SetupCameraBounds(bool isLast) = 0;
    virtual void SetCameraPositionToSelectedLevel() = 0;
};

} // namespace Driftwood
