#pragma once

#include "platform/core/DateTime.h"

namespace Driftwood {

struct SavegameMetadata {
    DateTime CreatedUtc;
    DateTime UpdatedUtc;
    /// Without pauses and time in the background.
    TimeSpan TotalPlayTime;
};

} // namespace Driftwood
