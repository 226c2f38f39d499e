#pragma once

#include "platform/scene/Handle.h"
#include "platform/tasks/TaskOwner.h"

namespace Driftwood {

class Node;

/// A part of a node. Its constructor takes that node first, and its tasks end when the node is destroyed.
class Component : public TaskOwner {
public:
    explicit Component(Node& node) : _node(node) {}
    virtual ~Component() = default;

    Node& Transform() const { return _node; }
    NodeId Id() const;

    /// Whether the node and all its parents are active.
    bool Visible() const;
    void SetVisible(bool visible);

protected:
    /// Once the component is on a visible node, and whenever the node becomes visible again.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Before the node's children are destroyed. Clean up here: by the destructor, collaborators may be gone.
    virtual void OnDestroy() {}

private:
    friend class Node;

    Node& _node;
};

/// A component that is called every frame while it is visible.
class Behaviour : public Component {
public:
    explicit Behaviour(Node& node);

    virtual void Update() {}
    /// After the frame's tasks and tweens.
    virtual void LateUpdate() {}
};

/// Marks a component as a screen or a part of one. The driver names buttons and labels after the view that holds them.
class IView {
public:
    virtual ~IView() = default;
};

class View : public Component, public IView {
public:
    using Component::Component;
};

} // namespace Driftwood
