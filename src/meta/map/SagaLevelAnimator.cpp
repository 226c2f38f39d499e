/*
 * Unlocks a node in steps: new look and sound at once, then the burst, and only after it the glow
 * and the node's readiness for taps.
 */
#include "meta/map/SagaLevelAnimator.h"

#include "platform/tasks/Waits.h"

namespace Driftwood {

Task<> SagaLevelAnimator::AnimateLevelUnlock(SagaMapLevelView& unlockedLevelView, int level) {
    _styler.ShowUnlocked(unlockedLevelView, level);
    _audio.PlaySfx(SfxClipType::UnlockLevel, 0);
    co_await _unlockEffects.Play(unlockedLevelView.Transform().Position());
    co_await NextFrame();
    _activeLevelEffect.Play(unlockedLevelView);
    unlockedLevelView.SetIsInteractable(true);
}

} // namespace Driftwood
