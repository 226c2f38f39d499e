#pragma once

#include "platform/core/Math.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

class IEffectPool {
public:
    virtual ~IEffectPool() = default;

    /// Plays one effect at a world position, and ends when it is back in the pool.
    virtual Task<> Play(Vec2 position, CancellationToken token = {}) = 0;
};

/// For a caller that sets the view up before playing it.
template <class T>
class IEffectPoolOf : public IEffectPool {
public:
    virtual T& Spawn(Vec2 position) = 0;
    virtual void Despawn(T& view) = 0;
};

template <class T>
class IParticleEffectPool : public IEffectPoolOf<T> {};

template <class T>
class IAnimationEffectPool : public IEffectPoolOf<T> {};

} // namespace Driftwood
