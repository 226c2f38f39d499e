/*
 * Keeps the scene tree: ownership, activity, placement and destruction of nodes. A parent owns its
 * children, and every move goes through Detach, which hands the ownership to the caller. Activity
 * is stored in each node and pushed down on a change, while transforms and sizes are worked out on
 * demand by walking up to the nearest canvas or the root. Destroy empties the handles at once and
 * leaves the freeing to the engine at the end of the frame.
 */
#include "platform/scene/Node.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"

namespace Driftwood {

Node::Node(Stage& stage, Node* parent, std::string name)
    : _stage(stage),
      _parent(parent),
      _id(stage.TakeId()),
      _name(std::move(name)),
      _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

// Components go last added first, and before the children, which are freed with the members after
// this body.
Node::~Node() {
    while (!_components.empty()) _components.pop_back();
}

Node& Node::AddChild(std::string name, const Place& place) {
    if (!_id.IsAlive()) throw std::logic_error("Adding a child to the destroyed node " + _name);
    Node& child = *_children.emplace_back(std::make_unique<Node>(_stage, this, std::move(name)));
    child._place = place;
    return child;
}

void Node::Destroy() {
    // Raised before any clean-up, so a nested call from OnDestroy returns here.
    if (std::exchange(_destroying, true)) return;
    for (const auto& component : _components) component->StopTasks();
    // By index, because OnDestroy may add components and so move the vector's storage.
    for (size_t i = 0; i < _components.size(); ++i) RunGuarded([&] { _components[i]->OnDestroy(); });
    for (const auto& component : _components) component->EndTasks();

    // Taken off the list one by one, because a child's clean-up may move or destroy its siblings.
    std::vector<std::unique_ptr<Node>> destroyed;
    while (!_children.empty()) {
        Node& child = *_children.back();
        // This child's own Destroy is still running further up the call stack. Calling it again
        // would return without removing the child, and the loop would not end.
        if (child._destroying)
            destroyed.push_back(child.Detach());
        else
            child.Destroy();
    }
    for (auto& child : destroyed) Engine::Current().FreeAtEndOfFrame(std::move(child));

    // Set directly, so OnDisable is not called for a destroyed node.
    _activeInHierarchy = false;
    _stage.ReturnId(_id);
    // The parent is already null if its Destroy ran inside this one and took the node off its
    // list.
    if (_parent) Engine::Current().FreeAtEndOfFrame(Detach());
}

void Node::Keep(std::unique_ptr<Component> component) {
    Component& kept = *_components.emplace_back(std::move(component));
    // Called once the component is in the list, so that Get finds it from within OnEnable.
    if (_activeInHierarchy) kept.OnEnable();
}

// Needs a parent. The caller must store the result, or the node is freed.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetParent(Node& parent, bool worldPositionStays) {
    if (_destroying) return;
    if (!parent._id.IsAlive()) throw std::logic_error("Moving " + _name + " under a destroyed node");
    // Taken before the move, while the old parents still count.
    const Affine world = LocalToWorld();
    parent._children.push_back(Detach());
    _parent = &parent;
    if (worldPositionStays) {
        const Affine local = parent.LocalToWorld().Inverse() * world;
        // Needs the new parent in place, because the anchors are measured in its rectangle.
        SetLocalPosition(local.Origin);
        // A transform squashed flat gives no usable angle, so scale and rotation keep their
        // values.
        if (local.Determinant() != 0) {
            _scale = local.Scale();
            _rotation = local.XAxis.Degrees();
        }
    }
    RefreshActivity();
}

// The index counts the siblings without this node: moving A to 1 in A, B, C gives B, A, C.
void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    _parent = &parent;
    const int last = static_cast<int>(parent._children.size());
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, last), std::move(self));
}

void Node::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    const bool active = _active && _parent && _parent->_activeInHierarchy;
    // An unchanged node ends the walk, as its subtree depends on nothing else above it. The new
    // value is stored before the hooks run, so they already see it.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActivity();
    for (size_t i = 0; i < _components.size(); ++i) active ? _components[i]->OnEnable() : _components[i]->OnDisable();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _place.AnchorMin = min;
    _place.AnchorMax = max;
}

Vec2 Node::Size() const {
    if (_canvas) return _canvas->Size();
    // With both anchors together the parent's size drops out, which saves the walk up the tree.
    return _place.AnchorMin == _place.AnchorMax ? _place.Size : SizeIn(ParentRect());
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse()(position) : position);
}

Affine Node::LocalToWorld() const {
    if (_canvas) return _canvas->LocalToWorld();
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    return _parent ? _parent->LocalToWorld() * local : local;
}

CameraKind Node::DrawnBy() const {
    if (_canvas) return _canvas->WorldCamera();
    return _parent ? _parent->DrawnBy() : CameraKind::Main;
}

} // namespace Driftwood
