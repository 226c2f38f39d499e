/*
 * Declares the animator that takes a level's node from its locked look to the glowing, tappable
 * one, using a styler, a pool of bursts and a single glow.
 */
#pragma once

#include "meta/map/ISagaLevelAnimator.h"
#include "meta/map/LevelNodeStyler.h"
#include "meta/map/SagaLevelEffects.h"
#include "presentation/effects/IEffectPool.h"

namespace Driftwood {

class SagaLevelAnimator final : public Implements<ISagaLevelAnimator>, public TaskOwner {
public:
    SagaLevelAnimator(IAudioService& audio, const LevelNodeStyler& styler,
                      IParticleEffectPool<SagaLevelUnlockEffect>& unlockEffects,
                      ISagaActiveLevelEffect& activeLevelEffect)
        : _audio(audio), _styler(styler), _unlockEffects(unlockEffects), _activeLevelEffect(activeLevelEffect) {}

    Task<> AnimateLevelUnlock(SagaMapLevelView& unlockedLevelView, int level) override;

private:
    // These references are borrowed, and the glow is used after the waits, so it must outlive a
    // running animation.
    IAudioService& _audio;
    const LevelNodeStyler& _styler;
    IParticleEffectPool<SagaLevelUnlockEffect>& _unlockEffects;
    ISagaActiveLevelEffect& _activeLevelEffect;
};

} // namespace Driftwood
