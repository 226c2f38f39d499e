#pragma once

#include "platform/device/attribution/IAttributionSdk.h"
#include "platform/device/messaging/ICloudMessaging.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Hands the push token to the attribution service. Remote messages carry nothing for the game.
class FirebaseCloudMessagingService final : public Implements<IInitializable> {
public:
    FirebaseCloudMessagingService(ICloudMessaging& messaging, IAttributionSdk& attribution, IDisposer& disposer)
        : _messaging(messaging), _attribution(attribution), _disposer(disposer) {}

    void Initialize() override {
        _messaging.TokenReceived().Subscribe(_disposer,
                                             [this](const std::string& token) { _attribution.SetDeviceToken(token); });
    }

private:
    ICloudMessaging& _messaging;
    IAttributionSdk& _attribution;
    IDisposer& _disposer;
};

} // namespace Driftwood
