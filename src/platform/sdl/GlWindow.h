#pragma once

#include "platform/core/Math.h"
#include "platform/sdl/Sdl.h"

namespace Driftwood {

/// A window with a current OpenGL ES 2 context.
class GlWindow {
public:
    enum class Kind {
        OnScreen,
        /// Needs neither a display nor a GPU.
        Offscreen,
    };

    /// A window that doesn't fit the display is made smaller. Throws if there is no display to put it on.
    GlWindow(Kind kind, Vec2Int size);

    SDL_Window* Get() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video _video;
    SdlPtr<SDL_Window> _window;
    SdlPtr<void> _context;
};

} // namespace Driftwood
