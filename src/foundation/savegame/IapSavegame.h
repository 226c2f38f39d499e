#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"

namespace Driftwood {

enum class ProgressionOfferState { Undiscovered, InProgress, Finished };

struct ProgressionOfferSavegame {
    /// As stored: a damaged file may hold a number that is none of the three.
    ProgressionOfferState State = ProgressionOfferState::Undiscovered;
    DateTime StartTime;
};

/// Both maps go by catalogue id, and have a key only once there is something to say about it.
struct IapSavegame {
    static IapSavegame Create() { return {}; }

    OrderedMap<int, int> PurchasedIapIdToAmount;
    OrderedMap<int, ProgressionOfferSavegame> ProgressionOffers;
};

} // namespace Driftwood
