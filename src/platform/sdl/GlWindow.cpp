/*
 * Opens an SDL window with an OpenGL ES 2 context, either on the display or on SDL's offscreen
 * driver. The order is fixed: driver hints, video subsystem, context attributes, window, context.
 * Members are declared in that order too, so they are torn down in reverse, and a failure midway
 * undoes the steps before it.
 */
#include "platform/sdl/GlWindow.h"

#include "platform/device/ISystem.h"

namespace Driftwood {
namespace {

SdlPtr<SDL_Window> OpenWindow(GlWindow::Kind kind, Vec2Int size) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (kind == GlWindow::Kind::OnScreen) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        constexpr int KTitleBarRoom = 60;
        // Shrinks in proportion: 540x960 with 800 usable rows becomes 416x740. If the bounds can't
        // be read, the size stays as it is.
        if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0 && size.y > room.h - KTitleBarRoom)
            size = {size.x * (room.h - KTitleBarRoom) / size.y, room.h - KTitleBarRoom};
    }
    return Owned(SDL_CreateWindow(SystemInfo::KProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                  size.y, flags),
                 SDL_DestroyWindow, "cannot open a window");
}

} // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The driver is chosen when the subsystem starts, so the hint must precede that. The
        // override priority beats the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL falls back to a driver whose window nobody can see. The environment may still ask for it.
        std::string drivers = "x11";
        if (SDL_getenv("WAYLAND_DISPLAY")) drivers += ",wayland";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");
}

GlWindow::GlWindow(Kind kind, Vec2Int size)
    : _video(kind),
      _window(OpenWindow(kind, size)),
      _context(Owned(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext, "cannot start OpenGL ES 2")) {}

} // namespace Driftwood
