#pragma once

#include "platform/scene/Sorting.h"

/// Where a tutorial comes in the main camera's picture, back to front.
namespace Driftwood::TutorialLayers {

inline constexpr Sorting KUnderShade{SortingLayerHash::Default, -20};
/// Over a match bar that is on this layer, but behind the board: tiles carry their own tint, so the free ones shine
/// out.
inline constexpr Sorting KShade{SortingLayerHash::Default, -5};
inline constexpr Sorting KBubble{SortingLayerHash::Overlay, 0};

} // namespace Driftwood::TutorialLayers
