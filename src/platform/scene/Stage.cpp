/*
 * Runs the scene's frame: it calls the behaviours, flattens the node tree into one sorted list,
 * and draws that list or searches it for a hit. Arrange walks the tree through Visit, which passes
 * transform, clip, alpha and sorting down from parent to child. Drawing reads the result forwards
 * and the hit test backwards, so what is seen in front is hit first. The stage also hands out the
 * ids that tell handles whether a node is alive.
 */
#include "platform/scene/Stage.h"

#include "platform/Engine.h"
#include "platform/core/Errors.h"
#include "platform/input/HitArea.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"

namespace Driftwood {
namespace {

// Leaves room for 16,777,216 placed nodes in a frame.
constexpr int KIndexBits = 24;

// From the top: 2 bits of camera, 6 of layer, 32 of order, 24 of index. The order is shifted to be
// unsigned, so -1 becomes 2147483647 and sorts just before 0 at 2147483648. The index settles ties
// by tree order and leads back to the node.
uint64_t SortKey(CameraKind camera, Sorting sorting, size_t index) {
    const auto order = static_cast<uint64_t>(int64_t{sorting.Order} - INT32_MIN);
    return static_cast<uint64_t>(camera) << 62 | static_cast<uint64_t>(sorting.Layer) << 56 | order << KIndexBits |
           index;
}

} // namespace

struct Stage::Inherited {
    Projection Where;
    Rect Clip;
    CameraKind DrawnBy;
    Sorting Sorted;
};

Stage::Stage() : _root(*this, nullptr, "Stage") {
    // In the order of CameraKind, whose values GetCamera uses as indices.
    _cameras = {&_root.AddChild("MainCamera").Add<Camera>(), &_root.AddChild("UiCamera").Add<Camera>()};
}

NodeId Stage::TakeId() {
    // Ids point into this deque, which does not move its elements when it grows at the end.
    if (_freeSlots.empty()) _freeSlots.push_back(&_generations.emplace_back());
    const uint32_t* slot = _freeSlots.back();
    _freeSlots.pop_back();
    return {slot, *slot};
}

void Stage::ReturnId(NodeId id) {
    // This is what empties the handles: an id taken at generation 0 is dead once its slot reads 1,
    // even when another node takes the slot.
    ++*const_cast<uint32_t*>(id.Slot);
    _freeSlots.push_back(id.Slot);
}

void Stage::Update() {
    std::erase_if(_behaviours, [](const Handle<Behaviour>& behaviour) { return !behaviour; });
    CallBehaviours(&Behaviour::Update);
}

void Stage::LateUpdate() {
    CallBehaviours(&Behaviour::LateUpdate);
}

void Stage::CallBehaviours(void (Behaviour::*hook)()) {
    // By index, because a hook may register behaviours, which then join the same pass. Each handle
    // is read just before its call, since an earlier hook may have destroyed the behaviour.
    for (size_t i = 0; i < _behaviours.size(); ++i)
        if (Behaviour* behaviour = _behaviours[i].Get(); behaviour && behaviour->Visible())
            RunGuarded([&] { (behaviour->*hook)(); });
}

std::span<const PlacedNode> Stage::Arrange() {
    _visited.clear();
    _sortKeys.clear();
    const Affine view = GetCamera(CameraKind::Main).WorldToScreen();
    Visit(_root, {{view, view, {}, 1}, {{}, Screen().Size}, CameraKind::Main, {}});

    std::ranges::sort(_sortKeys);
    _arranged.clear();
    // The remainder keeps the low 24 bits, the index in the list of visited nodes.
    for (const uint64_t key : _sortKeys) _arranged.push_back(_visited[key % (1 << KIndexBits)]);
    return _arranged;
}

void Stage::Visit(Node& node, const Inherited& parent) {
    Inherited own = parent;
    Projection& where = own.Where;
    if (node._canvas) {
        // A canvas starts afresh from its camera and the full screen, but still inherits alpha and
        // sorting.
        own.DrawnBy = node._canvas->WorldCamera();
        own.Clip = {{}, Screen().Size};
        where.WorldToScreen = GetCamera(own.DrawnBy).WorldToScreen();
        where.LocalToScreen = where.WorldToScreen * node._canvas->LocalToWorld();
        where.LocalRect = node.LocalRect();
    } else {
        // The parent's rectangle is handed down, which spares each node the walk up that Size and
        // LocalPosition make.
        const Rect& outer = parent.Where.LocalRect;
        where.LocalToScreen = where.LocalToScreen * Affine::From(node.PositionIn(outer), node._rotation, node._scale);
        where.LocalRect = node.RectOfSize(node.SizeIn(outer));
    }
    where.Alpha *= node._alpha;
    if (node._sorting) own.Sorted = *node._sorting;
    // Lifts add up on the way down: order 5 with a lift of 2 and a child's lift of 1 gives the
    // child 8, unless it has a sorting of its own.
    own.Sorted.Order += node._sortingLift;
    // The clip is a screen rectangle, so a rotated node clips to the bounds around it.
    if (node._clipping) own.Clip = own.Clip.Intersection(where.LocalToScreen.BoundsOf(where.LocalRect));

    if (node._graphic || node._hitArea) {
        _sortKeys.push_back(SortKey(own.DrawnBy, own.Sorted, _visited.size()));
        _visited.push_back({&node, where, own.Clip, own.DrawnBy, node._hitArea && node._hitArea->Enabled()});
    }
    for (const auto& child : node._children)
        if (child->_active) Visit(*child, own);
}

void Stage::Draw(DrawList& list) {
    const std::span<const PlacedNode> arranged = Arrange();
    // One pass for each camera, so that EndWorld comes between world and UI even when either has
    // nothing to draw.
    for (const CameraKind camera : {CameraKind::Main, CameraKind::Ui}) {
        for (const PlacedNode& placed : arranged) {
            Graphic* graphic = placed.Source->_graphic;
            if (placed.DrawnBy != camera || !graphic || !graphic->Enabled() || placed.Where.Alpha <= 0) continue;
            list.SetClip(placed.Clip);
            graphic->Draw(list, placed.Where);
        }
        if (camera == CameraKind::Main) list.EndWorld(_postProcess);
    }
}

Node* Stage::HitTest(Vec2 screenPoint) {
    return FrontmostAt(Arrange(), screenPoint);
}

Node* Stage::FrontmostAt(std::span<const PlacedNode> arranged, Vec2 screenPoint) {
    for (auto placed = arranged.rbegin(); placed != arranged.rend(); ++placed) {
        const HitArea* area = placed->Source->_hitArea;
        const Affine& toScreen = placed->Where.LocalToScreen;
        // A node scaled to zero has no inverse to take the point back into its space.
        if (!placed->CatchesPointer || !placed->Clip.Contains(screenPoint) || toScreen.Determinant() == 0) continue;
        if (area->Around(placed->Where.LocalRect).Contains(toScreen.Inverse()(screenPoint))) return placed->Source;
    }
    return nullptr;
}

// Takes the camera nodes too, so GetCamera must not be used afterwards.
void Stage::DestroyAll() {
    while (!_root._children.empty()) _root._children.back()->Destroy();
}

} // namespace Driftwood
