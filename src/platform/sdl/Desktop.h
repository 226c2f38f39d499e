#pragma once

#include "platform/Engine.h"
#include "platform/device/ISystem.h"

namespace Driftwood {

/// The game's window, and the loop that feeds an engine from it.
///
/// The mouse is a finger, Escape is the back key, and minimising is going to the background.
class Desktop final : public ISystem {
public:
    /// The window stays hidden until Run. Throws if there is no display.
    explicit Desktop(const Assets& assets);
    ~Desktop() override;

    /// Tells the engine the window's size; do so before the first scene is built.
    void Measure(Engine& engine);
    /// Runs frames until the window is closed or the process is asked to end, then announces the quit.
    void Run(Engine& engine);

    void OpenUrl(const std::string& url) override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void MoveToBackground() override;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Driftwood
