/*
 * Lends out effect views from a view pool. A caller either spawns a view, sets it up and returns
 * it, or leaves the whole cycle to one call that ends with the effect.
 */
#pragma once

#include "foundation/pools/ViewPool.h"
#include "presentation/effects/IEffectPool.h"

namespace Driftwood {

template <class T, class TInterface>
class EffectPool final : public Implements<TInterface>, public TaskOwner {
public:
    EffectPool(int initialSize, Container& container, IDisposer& disposer)
        : _viewPool(initialSize, container, disposer) {}

    T& Spawn(Vec2 position) override { return _viewPool.Spawn(position, 0, nullptr); }
    void Despawn(T& view) override { _viewPool.Despawn(view); }

    Task<> Play(Vec2 position, CancellationToken token) override {
        T& view = Spawn(position);
        co_await view.Play(token);
        // The view goes back only after its own Play has ended, so it can't be lent out again
        // while it is still showing.
        Despawn(view);
    }

private:
    ViewPool<T> _viewPool;
};

template <class T>
using ParticleEffectPool = EffectPool<T, IParticleEffectPool<T>>;

template <class T>
using AnimationEffectPool = EffectPool<T, IAnimationEffectPool<T>>;

} // namespace Driftwood
