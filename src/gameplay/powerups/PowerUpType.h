#pragma once

#include <array>
#include <string>

namespace Driftwood {

enum class TutorialId;

/// The value is also the stock's key in the savegame.
enum class PowerUpType { Revert, Shuffle, Bomb, MatchBarExtension };

inline constexpr std::array KPowerUpTypes{PowerUpType::Revert, PowerUpType::Shuffle, PowerUpType::Bomb,
                                          PowerUpType::MatchBarExtension};

std::string ToString(PowerUpType powerUpType);
/// The tutorial that introduces the power-up.
TutorialId ToTutorialId(PowerUpType powerUpType);

} // namespace Driftwood
