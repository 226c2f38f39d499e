#pragma once

#include "platform/core/EnumNames.h"

namespace Driftwood {

/// What a rewarded video is watched for.
enum class AdPlacement { Revive, ShufflePowerUp, BombPowerUp, RevertPowerUp, ExtendMatchBar };

inline std::string ToString(AdPlacement placement) {
    return NameOf(placement, {"Revive", "ShufflePowerUp", "BombPowerUp", "RevertPowerUp", "ExtendMatchBar"});
}

} // namespace Driftwood
