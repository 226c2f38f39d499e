/*
 * Holds the energy amount and two dates; a new game starts at `maxEnergy`.
 */
#pragma once

#include "platform/core/DateTime.h"

namespace Driftwood {

struct EnergySavegame {
    static EnergySavegame Create(int maxEnergy) { return {.CurrentAmount = maxEnergy}; }

    int CurrentAmount = 0;
    DateTime RefillStartedUtc;
    DateTime DiscountedEnergyFinishUtc;
};

} // namespace Driftwood
