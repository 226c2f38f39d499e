/*
 * Prepares one reusable tween for the post-process weight and selects the effect it fades in.
 */
#include "foundation/camera/BlurService.h"

#include "platform/tween/Tweens.h"

namespace Driftwood {

void BlurService::Initialize() {
    const auto setWeight = [&volume = PostProcess()](float weight) { volume.Weight = weight; };
    _blurSequence = Tweens::Value(_gameCameraView.Transform(), PostProcess().Weight, 1, 0.2f, setWeight);
    // Kept alive and paused, so that the same tween can be played forwards and backwards
    // repeatedly.
    _blurSequence.SetEase(Ease::InOutSine).KeepAlive().SetUnscaled().Pause();
}

void BlurService::SetBlurMode(BlurServiceMode mode) {
    PostProcess().BlurSettings.Enabled = mode == BlurServiceMode::Blur;
    PostProcess().Grading.Enabled = true;
}

} // namespace Driftwood
