#pragma once

#include "platform/reactive/Disposer.h"
#include "platform/scene/Node.h"

namespace Driftwood {

/// Hands out views of one class, active, and takes them back. A view keeps whatever state it was returned in.
template <class T>
class IViewPool {
public:
    virtual ~IViewPool() = default;

    /// Without a parent, the view stays under the pool's own holder.
    virtual T& Spawn(Node* parent = nullptr, bool worldPositionStays = false) = 0;
    /// At a world position and rotation.
    virtual T& Spawn(Vec2 position, float rotation, Node* parent = nullptr) = 0;
    /// Takes a handle, so that a view that has gone with its scene is simply ignored.
    virtual void Despawn(Handle<T> view) = 0;

    /// These two return the view to the pool when `disposer` is disposed.
    T& Spawn(IDisposer& disposer, Node* parent = nullptr, bool worldPositionStays = false) {
        return Lend(disposer, Spawn(parent, worldPositionStays));
    }
    T& Spawn(IDisposer& disposer, Vec2 position, float rotation, Node* parent = nullptr) {
        return Lend(disposer, Spawn(position, rotation, parent));
    }

private:
    T& Lend(IDisposer& disposer, T& view) {
        disposer.OnDisposal([this, lent = Handle<T>{view}] { Despawn(lent); });
        return view;
    }
};

} // namespace Driftwood
