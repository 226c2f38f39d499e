/*
 * Hands each message with its duration straight to the stream; nothing is queued, and replacing
 * the message on screen is left to the subscriber.
 */
#pragma once

#include "foundation/toaster/IToasterMessageModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ToasterMessageModel final : public Implements<IToasterMessageModel> {
public:
    const Stream<ToasterMessageData>& OnShow() const override { return _onMessageQueued; }
    void Show(const std::string& message, float secondsDuration) override {
        _onMessageQueued.Publish({message, secondsDuration});
    }

private:
    Subject<ToasterMessageData> _onMessageQueued;
};

} // namespace Driftwood
