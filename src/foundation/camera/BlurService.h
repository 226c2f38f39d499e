/*
 * Fades the main camera's post-processing in and out by playing one tween in either direction.
 * Initialize builds that tween, so it must run before the blur is turned on or off.
 */
#pragma once

#include "foundation/camera/GameCameraView.h"
#include "foundation/camera/IBlurService.h"
#include "platform/di/Implements.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

class BlurService final : public Implements<IBlurService, IInitializable> {
public:
    explicit BlurService(GameCameraView& gameCameraView) : _gameCameraView(gameCameraView) {}

    void Initialize() override;
    void TurnBlurOn() override { _blurSequence.Play(); }
    void TurnBlurOff() override { _blurSequence.PlayBackwards(); }
    // Grading stays on in both modes; Darken merely leaves out the blur.
    void SetBlurMode(BlurServiceMode mode) override;

private:
    PostProcessVolume& PostProcess() const { return _gameCameraView.PostProcessVolume(); }

    GameCameraView& _gameCameraView;
    Tween _blurSequence;
};

} // namespace Driftwood
