#pragma once

#include "platform/core/Color.h"

namespace Driftwood::Colors {

// ReactiveButton paints its target graphic with this while it is not interactable.
inline constexpr Color DisableButton = Color::Bytes(160, 160, 160);
inline constexpr Color QuestDecorationSelectedColor = Color::Bytes(165, 255, 178);

} // namespace Driftwood::Colors
