#pragma once

#include "platform/reactive/Property.h"

namespace Driftwood {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };

class INetworkConnectionProvider {
public:
    virtual ~INetworkConnectionProvider() = default;

    virtual NetworkReachability Reachability() const = 0;
    /// Follows the reachability once a frame.
    virtual const ReadOnlyProperty<bool>& IsConnected() const = 0;
};

} // namespace Driftwood
