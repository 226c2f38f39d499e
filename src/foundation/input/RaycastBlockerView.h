/*
 * Turns its node into a canvas on the input-blocker layer and adds the tap blocker to it.
 */
#pragma once

#include "platform/ui/Kit.h"

namespace Driftwood {

class RaycastBlockerView final : public View {
public:
    explicit RaycastBlockerView(Node& node) : View(node) {
        Kit::MakeCanvas(node, Theme::Layers::KInputBlocker);
        Kit::AddTapBlocker(node);
    }
};

} // namespace Driftwood
