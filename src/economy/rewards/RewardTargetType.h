#pragma once

namespace Driftwood {

/// What a reward icon flies to. Energy, Currency and Star have a HUD counter that the icons move.
enum class RewardTargetType { Character, Energy, Currency, Star, PowerUps, Special };

} // namespace Driftwood
