#pragma once

#include "Measures.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlWindow.h"
#include "support/Game.h"

namespace Driftwood {

/// The game, with frames that are drawn to the end and timed. Those that the driver steps itself are neither.
class TimedGame : public Game {
public:
    struct Frame {
        /// Updating and building the draw list.
        double Work;
        double Whole;
        int DrawCalls;
        size_t Allocations;
    };

    /// Draws the first frame of the splash. `setup` must not launch the game.
    explicit TimedGame(const GameSetup& setup);

    Frame RunFrame();
    /// Runs until that scene takes input, and returns the time of the longest frame on the way.
    double LongestFrameInto(std::string_view scene);
    /// Counts over two seconds, once all has come to rest.
    double AllocationsAtRest();
    /// Runs ten seconds of frames, and calls `play` with the number of each before it.
    Figures Measure(const std::function<void(int frame)>& play);

private:
    GlWindow _window{GlWindow::Kind::Offscreen, {16, 16}};
    GlTarget _target{{540, 960}};
    GlRenderer _renderer;
    DrawList _list;
    /// The driver plays no sound, but the decoded clips are part of the game's memory.
    std::unique_ptr<IAudioOutput> _sound;
};

} // namespace Driftwood
