/*
 * Polls the engine's online state on each tick and publishes it as a property.
 */
#pragma once

#include "foundation/providers/INetworkConnectionProvider.h"
#include "platform/Engine.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class NetworkConnectionProvider final : public Implements<INetworkConnectionProvider, ITickable> {
public:
    // Sets the property at construction, so that it is right before the first tick.
    NetworkConnectionProvider() { Tick(); }

    NetworkReachability Reachability() const override {
        // Any connection is reported as ViaLocalNetwork; ViaCarrier is not told apart here.
        return Engine::Current().IsOnline() ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
    }
    const ReadOnlyProperty<bool>& IsConnected() const override { return _isConnected; }
    void Tick() override { _isConnected.SetValue(Reachability() != NetworkReachability::NotReachable); }

private:
    ReactiveProperty<bool> _isConnected;
};

} // namespace Driftwood
