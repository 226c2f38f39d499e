#pragma once

#include "platform/device/ISystem.h"
#include "platform/device/Journal.h"
#include "platform/device/messaging/ICloudMessaging.h"
#include "platform/di/Implements.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

/// Stands in for cloud messaging: it hands over a token, and no message ever comes.
class LocalCloudMessaging final : public Implements<ICloudMessaging, IInitializable>, public TaskOwner {
public:
    void Initialize() override { Register().Forget(); }

    const Stream<std::string>& TokenReceived() const override { return _tokenReceived; }

private:
    Task<> Register() {
        Journal::Write("messaging", "Register");
        co_await WaitUntil([] { return Engine::Current().IsOnline(); });
        _tokenReceived.Publish("push-" + SystemInfo::DeviceUniqueIdentifier());
    }

    Subject<std::string> _tokenReceived;
};

} // namespace Driftwood
