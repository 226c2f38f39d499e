/*
 * Keeps idle views inactive under a holder node and lends them out, creating one when none is
 * idle. Spawn takes a view from the idle list, places it and activates it; Despawn reverses this.
 * Disposing the pool empties the list and turns later returns into destruction.
 */
#pragma once

#include "foundation/pools/IViewPool.h"
#include "platform/di/ContainerContext.h"

namespace Driftwood {

/// A view's constructor is its template: it takes the new node, then collaborators from the pool's container.
template <class T>
class ViewPool final : public Implements<IViewPool<T>> {
public:
    ViewPool(int initialSize, Container& container, IDisposer& disposer)
        : _container(container),
          _parentTransform(DefaultParent(container).AddChild("ViewPool[" + SimpleName(TypeName<T>()) + "]")) {
        // Despawn puts each new view straight on the idle list, inactive.
        for (int i = 0; i < initialSize; ++i) Despawn(Create(*_parentTransform));
        disposer.OnDisposal([this] { Dispose(); });
    }

    using IViewPool<T>::Spawn;

    T& Spawn(Node* parent, bool worldPositionStays) override {
        T& view = Take();
        if (parent) view.Transform().SetParent(*parent, worldPositionStays);
        // Activated last, so that the view already has its parent when it wakes.
        view.Transform().SetActive(true);
        return view;
    }

    T& Spawn(Vec2 position, float rotation, Node* parent) override {
        T& view = Take();
        view.Transform().SetPosition(position);
        view.Transform().SetRotation(rotation);
        // Passing true keeps the world position and rotation set above when the parent changes.
        if (parent) view.Transform().SetParent(*parent, true);
        view.Transform().SetActive(true);
        return view;
    }

    void Despawn(Handle<T> view) override {
        if (!view) return;
        if (_disposed) return view->Transform().Destroy();
        view->Transform().SetActive(false);
        view->Transform().SetParent(*_parentTransform, false);
        // A view returned twice must be listed once, or two later spawns would hand out the same
        // view.
        if (std::ranges::find(_inactive, view) == _inactive.end()) _inactive.push_back(view);
    }

    /// Destroys the idle views; those that are out are destroyed when they come back.
    void Dispose() {
        // Set before the loop, so that Despawn destroys the views instead of putting them back on
        // the list.
        _disposed = true;
        for (const Handle<T>& view : std::exchange(_inactive, {})) Despawn(view);
    }

private:
    T& Take() {
        // Idle views can be destroyed from outside the pool; their empty handles are removed
        // before the last one is dereferenced.
        std::erase_if(_inactive, [](const Handle<T>& view) { return !view; });
        if (_inactive.empty()) return Create(*_parentTransform);
        T& view = *_inactive.back();
        _inactive.pop_back();
        return view;
    }

    T& Create(Node& parent) {
        T& view = InstantiatePrefabForComponent<T>(_container, parent);
        // The running number tells views of one prefab apart by name; it starts at 1 and isn't
        // reused.
        view.Transform().SetName(view.Transform().Name() + " " + std::to_string(_nextId++));
        return view;
    }

    Container& _container;
    Handle<Node> _parentTransform;
    std::vector<Handle<T>> _inactive;
    int _nextId = 1;
    bool _disposed = false;
};

} // namespace Driftwood
