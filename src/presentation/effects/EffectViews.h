#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Animator.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

/// A one-shot effect in the world, drawn over the tiles.
class IEffectView {
public:
    virtual ~IEffectView() = default;

    /// Ends when the effect has finished.
    virtual Task<> Play(CancellationToken token = {}) = 0;
};

/// Finishes when the last particle has died, those of the systems below its node included.
class ParticleEffectView : public Component, public IEffectView {
public:
    Task<> Play(CancellationToken token = {}) override { return PlayParticles(std::move(token)); }

protected:
    ParticleEffectView(Node& node, ParticleSettings settings)
        : Component(node), _particleSystem(node.Add<ParticleSystem>(std::move(settings))) {
        node.SetSortingLayer(SortingLayerHash::Effects);
    }

    ParticleSystem& _particleSystem;

private:
    Task<> PlayParticles(CancellationToken token) {
        _particleSystem.Play();
        co_await NextValue(_particleSystem.OnStopped(), std::move(token));
    }
};

/// Starts by itself when it is spawned, and finishes with its clip.
class AnimationEffectView : public Component, public IEffectView {
public:
    Task<> Play(CancellationToken token = {}) override {
        return WaitUntil([animator = Handle{_animator}] { return !animator || animator->NormalizedTime() >= 1; },
                         std::move(token));
    }

protected:
    AnimationEffectView(Node& node, Animator::Clip clip)
        : Component(node), _animator(node.Add<Animator>(std::move(clip))) {
        node.SetSortingLayer(SortingLayerHash::Effects);
    }

private:
    Animator& _animator;
};

} // namespace Driftwood
