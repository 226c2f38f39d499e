#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

/// Frame rates over the last 3600 frames. Frames not yet run count as 0 for the minimum, but not for the average.
class IFPSProvider {
public:
    virtual ~IFPSProvider() = default;

    virtual const ReadOnlyProperty<int>& CurrentFps() const = 0;
    virtual int MinFps() const = 0;
    virtual int MaxFps() const = 0;
    virtual int AverageFps() const = 0;
};

class IRamUsageProvider {
public:
    virtual ~IRamUsageProvider() = default;

    virtual int GetRamUsageMb() const = 0;
};

} // namespace Driftwood
