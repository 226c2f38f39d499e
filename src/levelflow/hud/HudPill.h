#pragma once

#include "foundation/buttons/ReactiveButton.h"

namespace Driftwood {

/// The look that the HUD's counters share: an icon on the left end of a dark capsule, and a plus on its right.
struct HudPill {
    static constexpr Vec2 KSize{380, 120};

    /// Fills `node`. The label is named `textName`.
    static HudPill Build(Node& node, Sprite icon, std::string textName);

    /// The inside of the capsule, behind everything else.
    Node& Well;
    Label& Text;
    Node& Icon;
    ReactiveButton& Button;
};

} // namespace Driftwood
