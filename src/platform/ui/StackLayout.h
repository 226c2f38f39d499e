#pragma once

#include "platform/scene/Node.h"

namespace Driftwood {

/// Lines its node's active children up, left to right or top to bottom, and makes the node as long as they need.
///
/// Children keep their sizes and their place across the line. The node's pivot decides which way it grows.
class StackLayout : public Behaviour {
public:
    enum class Axis { Horizontal, Vertical };

    StackLayout(Node& node, Axis axis, float spacing, float padding = 0)
        : Behaviour(node), _axis(axis), _spacing(spacing), _padding(padding) {}

    /// Happens at the end of every frame; call it to read the children's places before that.
    void Arrange();
    void LateUpdate() override { Arrange(); }

private:
    Axis _axis;
    float _spacing;
    float _padding;
};

} // namespace Driftwood
