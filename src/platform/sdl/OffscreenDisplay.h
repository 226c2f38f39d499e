#pragma once

#include <memory>
#include <string>

namespace Driftwood {

class Assets;
class Engine;

/// Draws an engine's frames with no window. There can be one at a time, and it serves one engine.
class OffscreenDisplay {
public:
    explicit OffscreenDisplay(const Assets& assets);
    ~OffscreenDisplay();

    /// Draws the current frame to the end and returns the number of draw calls.
    int Draw(Engine& engine);
    /// Writes the frame that was drawn last.
    void SavePng(const std::string& path) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace Driftwood
