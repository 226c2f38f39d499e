#pragma once

#include "platform/core/OrderedMap.h"

namespace Driftwood {

struct CurrenciesSavegame {
    static CurrenciesSavegame Create() { return {.Currencies = {{0, 0}}}; }

    /// The balance by currency number. A loaded savegame always has the coins, number 0.
    OrderedMap<int, int> Currencies;
};

} // namespace Driftwood
