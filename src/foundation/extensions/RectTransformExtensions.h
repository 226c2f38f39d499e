#pragma once

#include "platform/scene/Node.h"

namespace Driftwood {

// clang-format off
enum class AnchorPresets {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottomCenter, BottomRight,
    VertStretchLeft, VertStretchRight, VertStretchCenter,
    HorStretchTop, HorStretchMiddle, HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

/// A value outside the enumeration changes nothing.
namespace RectTransformExtensions {

void SetAnchor(Node& rect, AnchorPresets preset);
void SetPivot(Node& rect, PivotPresets preset);

} // namespace RectTransformExtensions
} // namespace Driftwood
