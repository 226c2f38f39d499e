#pragma once

#include "platform/reactive/Stream.h"

#include <string>

namespace Driftwood {

class ICloudMessaging {
public:
    virtual ~ICloudMessaging() = default;

    /// The address under which a server can push messages to this device. It comes some time after start-up.
    virtual const Stream<std::string>& TokenReceived() const = 0;
};

} // namespace Driftwood
