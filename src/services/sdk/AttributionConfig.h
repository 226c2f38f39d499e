#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/device/attribution/IAttributionSdk.h"

namespace Driftwood {

/// The tokens that the attribution service has issued for the game's events.
struct AdjustEvents {
    std::string LevelStart;
    std::string LevelEnd;
    std::string LevelFail;
    std::string LevelQuit;
    std::string AdWatched;
};

struct AttributionConfig {
    explicit AttributionConfig(const ConfigReader& reader);

    AttributionSettings Settings;
    AdjustEvents Events;
};

} // namespace Driftwood
