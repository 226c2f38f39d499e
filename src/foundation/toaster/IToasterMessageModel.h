#pragma once

#include "platform/reactive/Stream.h"

#include <string>

namespace Driftwood {

struct ToasterMessageData {
    std::string Message;
    float SecondsDuration;
};

/// Short messages in a strip that blocks nothing. A new message replaces the one on screen.
class IToasterMessageModel {
public:
    virtual ~IToasterMessageModel() = default;

    virtual const Stream<ToasterMessageData>& OnShow() const = 0;
    virtual void Show(const std::string& message, float secondsDuration) = 0;
};

} // namespace Driftwood
