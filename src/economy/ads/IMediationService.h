#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

/// Starts the ad mediation with the application.
class IMediationService {
public:
    virtual ~IMediationService() = default;

    /// Turns true at most once, and never if ads are off.
    virtual const ReadOnlyProperty<bool>& IsInitialized() const = 0;
};

class ICheatMediationService {
public:
    virtual ~ICheatMediationService() = default;

    virtual void ShowMediationDebugger() = 0;
};

} // namespace Driftwood
