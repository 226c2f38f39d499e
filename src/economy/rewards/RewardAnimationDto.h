#pragma once

#include "economy/items/ItemDto.h"

#include <functional>

namespace Driftwood {

/// Called as each icon of a cloud arrives, in place of counting the HUD.
using RewardHitAction = std::function<void(bool isFinal)>;

enum class TargetLocationType { Default, Special };

struct RewardAnimationDto {
    ItemDto Item{};
    RewardHitAction OnHit{};
    Driftwood::TargetLocationType TargetLocationType{};
};

} // namespace Driftwood
