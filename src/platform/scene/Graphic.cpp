/*
 * Enters a graphic in its node, where the stage finds it without a search, and refuses a second
 * one.
 */
#include "platform/scene/Graphic.h"

namespace Driftwood {

Graphic::Graphic(Node& node) : Component(node), _material(&SharedMaterials().Plain) {
    if (node._graphic) throw std::logic_error("The node " + node.Name() + " has a graphic already");
    node._graphic = this;
}

} // namespace Driftwood
