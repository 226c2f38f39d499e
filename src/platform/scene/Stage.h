#pragma once

#include "platform/render/PostProcessVolume.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Graphic.h"

#include <array>
#include <deque>
#include <span>

namespace Driftwood {

/// A visible node that draws or can be hit.
struct PlacedNode {
    Node* Source;
    Projection Where;
    Rect Clip;
    CameraKind DrawnBy;
    bool CatchesPointer;
};

/// The tree of all nodes and the two cameras that see it. One sorted list serves the drawing and the hit test.
class Stage {
public:
    Stage();

    /// Scenes hang here, and so does whatever must survive them.
    Node& Root() { return _root; }
    Camera& GetCamera(CameraKind kind) const { return *_cameras[static_cast<size_t>(kind)]; }
    /// Acts on what the main camera draws.
    PostProcessVolume& PostProcess() { return _postProcess; }

    void Update();
    void LateUpdate();
    void Draw(DrawList& list);
    /// The frontmost node whose hit area covers the point, UI or world.
    Node* HitTest(Vec2 screenPoint);
    /// Back to front. Valid until the next call of this, Draw or HitTest.
    std::span<const PlacedNode> Arrange();
    /// The hit test on a list that Arrange() returned.
    static Node* FrontmostAt(std::span<const PlacedNode> arranged, Vec2 screenPoint);
    void DestroyAll();

private:
    friend class Behaviour;
    friend class Node;

    struct Inherited;

    NodeId TakeId();
    void ReturnId(NodeId id);
    void Register(Behaviour& behaviour) { _behaviours.emplace_back(behaviour); }
    void CallBehaviours(void (Behaviour::*hook)());
    void Visit(Node& node, const Inherited& parent);

    std::deque<uint32_t> _generations;
    std::vector<const uint32_t*> _freeSlots;
    Node _root;
    std::array<Camera*, 2> _cameras{};
    PostProcessVolume _postProcess;
    std::vector<Handle<Behaviour>> _behaviours;
    std::vector<PlacedNode> _visited;
    std::vector<uint64_t> _sortKeys;
    std::vector<PlacedNode> _arranged;
};

} // namespace Driftwood
