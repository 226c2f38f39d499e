#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Place.h"
#include "platform/scene/Sorting.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Driftwood {

class Canvas;
class Graphic;
class HitArea;
class Stage;

/// An object of the scene: a place, a rectangle, components and children. It belongs to its parent.
///
/// World and UI nodes are one kind: where the parent has no size, the anchored position is the local position.
/// The node's own space has its origin at the pivot.
class Node {
public:
    Node(Stage& stage, Node* parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    Node& AddChild(std::string name = {}, const Place& place = {});
    Node& AddChild(const Place& place) { return AddChild({}, place); }
    /// Takes effect at once, for the whole subtree. The memory stays valid until the end of the frame.
    void Destroy();

    template <class T, class... TArguments>
    T& Add(TArguments&&... arguments) {
        return Attach(std::make_unique<T>(*this, std::forward<TArguments>(arguments)...));
    }

    template <class T>
    T& Attach(std::unique_ptr<T> component) {
        T& attached = *component;
        Keep(std::move(component));
        return attached;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    /// Looks on this node first.
    template <class T>
    T* GetInParent() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParent<T>();
    }

    NodeId Id() const { return _id; }
    const std::string& Name() const { return _name; }
    /// Name a button or label after its field ("_playButton"). A name with a slash is the driver's whole name for it.
    void SetName(std::string name) { _name = std::move(name); }

    Node* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// Becomes the last child. With `worldPositionStays`, position, rotation and scale stay as they are in the world.
    void SetParent(Node& parent, bool worldPositionStays);
    /// An index past the end means the last.
    void SetSiblingIndex(int index);

    bool Active() const { return _active; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    const Place& GetPlace() const { return _place; }
    void SetPlace(const Place& place) { _place = place; }
    Vec2 AnchoredPosition() const { return _place.Position; }
    void SetAnchoredPosition(Vec2 position) { _place.Position = position; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { _place.Pivot = pivot; }
    Vec2 Size() const;
    void SetSize(Vec2 size) { _place.Size += size - Size(); }
    Rect LocalRect() const { return RectOfSize(Size()); }

    /// In the parent's space.
    Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec2 position) { _place.Position += position - LocalPosition(); }
    /// In the world of the camera that draws the node.
    Vec2 Position() const { return LocalToWorld().Origin; }
    void SetPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2::All(scale); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees) { _rotation = degrees; }
    Affine LocalToWorld() const;

    /// Fades the whole subtree, as a canvas group. It does not stop taps.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Makes the subtree a sorting group. Without one, a node sorts with its parent.
    const std::optional<Sorting>& GetSorting() const { return _sorting; }
    void SetSorting(std::optional<Sorting> sorting) { _sorting = sorting; }
    void SetSortingLayer(SortingLayerHash layer) { _sorting = {layer, _sorting.value_or(Sorting{}).Order}; }
    void SetSortingOrder(int order) { _sorting = {_sorting.value_or(Sorting{}).Layer, order}; }
    /// Draws the subtree this many orders in front of the group that it sorts with, on that group's layer, whatever
    /// the group's order becomes.
    void SetSortingLift(int orders) { _sortingLift = orders; }
    /// Nothing of the subtree is seen or hit outside this node's rectangle.
    void SetClipping(bool clipping) { _clipping = clipping; }
    /// That of the canvas it is on; the main camera if it is on none.
    CameraKind DrawnBy() const;

private:
    friend class Canvas;
    friend class Graphic;
    friend class HitArea;
    friend class Stage;

    void Keep(std::unique_ptr<Component> component);
    void RefreshActivity();
    std::unique_ptr<Node> Detach();
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Rect RectOfSize(Vec2 size) const { return {-size * _place.Pivot, size - size * _place.Pivot}; }
    Vec2 SizeIn(const Rect& parent) const {
        return parent.Size() * (_place.AnchorMax - _place.AnchorMin) + _place.Size;
    }
    Vec2 PositionIn(const Rect& parent) const {
        return parent.PointAt(_place.AnchorMin + (_place.AnchorMax - _place.AnchorMin) * _place.Pivot) +
               _place.Position;
    }

    Stage& _stage;
    Node* _parent;
    NodeId _id;
    std::string _name;
    Place _place;
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
    std::optional<Sorting> _sorting;
    int _sortingLift = 0;
    bool _active = true;
    bool _activeInHierarchy;
    bool _clipping = false;
    bool _destroying = false;
    const Canvas* _canvas = nullptr;
    Graphic* _graphic = nullptr;
    const HitArea* _hitArea = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace Driftwood
