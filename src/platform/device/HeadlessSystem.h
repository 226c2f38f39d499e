#pragma once

#include "platform/device/ISystem.h"
#include "platform/device/Journal.h"

namespace Driftwood {

/// The system where there is no desktop: links and copied texts go to the journal.
class HeadlessSystem final : public ISystem {
public:
    void OpenUrl(const std::string& url) override { Journal::Write("system", "OpenUrl", {{"url", url}}); }
    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override {
        _clipboard = text;
        Journal::Write("system", "SetClipboard", {{"text", text}});
    }
    void MoveToBackground() override { _backgroundRequested = true; }

    /// Whether the game has asked to go to the background since the last call.
    bool TakeBackgroundRequest() { return std::exchange(_backgroundRequested, false); }

private:
    std::string _clipboard;
    bool _backgroundRequested = false;
};

} // namespace Driftwood
