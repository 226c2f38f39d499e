/*
 * Answers for a component from its node, which holds the id and the activity, and enters
 * behaviours in the stage's update list.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/scene/Stage.h"

namespace Driftwood {

NodeId Component::Id() const {
    return _node.Id();
}

bool Component::Visible() const {
    return _node.ActiveInHierarchy();
}

// Switches the whole node, so its other components and its children go with it.
void Component::SetVisible(bool visible) {
    _node.SetActive(visible);
}

Behaviour::Behaviour(Node& node) : Component(node) {
    Engine::Current().World().Register(*this);
}

} // namespace Driftwood
