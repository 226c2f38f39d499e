#pragma once

#include "platform/reactive/Stream.h"

namespace Driftwood {

/// The engine's events. The time provider has always caught up before an update or a pause change is published.
class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    virtual const Stream<>& OnUpdate() const = 0;
    virtual const Stream<>& OnLateUpdate() const = 0;
    virtual const Stream<bool>& OnApplicationFocus() const = 0;
    /// True on going to the background, false on return.
    virtual const Stream<bool>& OnApplicationPause() const = 0;
    virtual const Stream<>& OnApplicationQuit() const = 0;
    virtual const Stream<>& OnApplicationPauseEnter() const = 0;
    virtual const Stream<>& OnApplicationPauseExit() const = 0;
};

} // namespace Driftwood
