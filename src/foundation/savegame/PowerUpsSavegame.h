#pragma once

#include "platform/core/OrderedMap.h"

namespace Driftwood {

struct PowerUpsSavegame {
    static PowerUpsSavegame Create() { return {.InventoryAmount = {{0, 0}, {1, 0}, {2, 0}, {3, 0}}}; }

    /// The count by power-up number. A loaded savegame always has all four.
    OrderedMap<int, int> InventoryAmount;
};

} // namespace Driftwood
