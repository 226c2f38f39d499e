#pragma once

#include "platform/core/Color.h"

namespace Driftwood {

class ITileModel;

/// The two colours of a tile's effects.
class ITileSettingsProvider {
public:
    virtual ~ITileSettingsProvider() = default;

    virtual Color GetTileIconColor(const ITileModel& tile) const = 0;
    virtual Color GetTileColor(const ITileModel& tile) const = 0;
};

} // namespace Driftwood
