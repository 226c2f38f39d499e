/*
 * Declares the glow for the active level and the burst for an unlocked one, each configured in its
 * constructor.
 */
#pragma once

#include "meta/map/ISagaActiveLevelEffect.h"
#include "platform/di/Implements.h"
#include "presentation/effects/EffectViews.h"

namespace Driftwood {

class SagaActiveLevelEffect final : public Component, public Implements<ISagaActiveLevelEffect> {
public:
    explicit SagaActiveLevelEffect(Node& node);

    void Play(const SagaMapLevelView& levelView) override;
    // Doesn't hide the node, so rings already out can fade.
    void Stop() override { _particleSystem.Stop(); }

private:
    ParticleSystem& _particleSystem;
};

class SagaLevelUnlockEffect final : public ParticleEffectView {
public:
    explicit SagaLevelUnlockEffect(Node& node);
};

} // namespace Driftwood
