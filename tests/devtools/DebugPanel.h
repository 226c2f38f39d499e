#pragma once

#include "support/Game.h"

namespace Driftwood {

/// Works the debug options by touch.
class DebugPanel {
public:
    explicit DebugPanel(Game& game) : _game(game) {}

    DebugPanel& Open(const std::string& category) {
        _game.Settle();
        if (!_game.FindTarget("DebugOptionsView/_closeButton")) _game.Press("DebugOptionsView/_openButton");
        _game.Press("DebugCategory/" + category);
        return *this;
    }

    /// Scrolls down to the control if it has to. `index` counts the namesakes that are in view.
    DebugPanel& Press(const std::string& control, size_t index = 0) {
        const std::string name = "DebugOption/" + control;
        for (int drags = 0; drags < 10 && !_game.FindTarget(name, index); ++drags) {
            _game.Drag({270, 800}, {270, 650}, 60);
            _game.Step(60);
        }
        _game.Press(name, index);
        return *this;
    }

    void Close() {
        _game.Press("DebugOptionsView/_closeButton");
        _game.Settle();
    }

    std::string ValueOf(const std::string& option) const { return _game.TextOf("DebugOption/" + option).value(); }
    bool Shows(const std::string& control) const { return _game.FindTarget("DebugOption/" + control).has_value(); }

private:
    Game& _game;
};

} // namespace Driftwood
