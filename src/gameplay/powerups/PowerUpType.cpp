/*
 * Translates a power-up type into its name and into the id of its tutorial.
 */
#include "gameplay/powerups/PowerUpType.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Errors.h"
#include "tutorials/TutorialId.h"

namespace Driftwood {

std::string ToString(PowerUpType powerUpType) {
    // Names are matched by position, so the list must keep the order of the enum: Bomb has the
    // value 2 and takes the third name.
    return NameOf(powerUpType, {"Revert", "Shuffle", "Bomb", "MatchBarExtension"});
}

TutorialId ToTutorialId(PowerUpType powerUpType) {
    switch (powerUpType) {
    case PowerUpType::Revert: return TutorialId::RevertPowerUp;
    case PowerUpType::Shuffle: return TutorialId::ShufflePowerUp;
    case PowerUpType::Bomb: return TutorialId::BombPowerUp;
    case PowerUpType::MatchBarExtension: return TutorialId::ExtendMatchBarPowerUp;
    }
    // Reached only by a value outside the enum, such as a bad cast.
    throw ArgumentOutOfRange("powerUpType", powerUpType);
}

} // namespace Driftwood
