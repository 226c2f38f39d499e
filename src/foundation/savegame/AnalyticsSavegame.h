#pragma once

#include "platform/core/DateTime.h"

namespace Driftwood {

struct AnalyticsSavegame {
    static AnalyticsSavegame Create() { return {}; }

    /// The last moment at which the player was seen in a session.
    DateTime SessionTimeoutStartedUtc;
    int LastSessionNumber = 0;
};

} // namespace Driftwood
