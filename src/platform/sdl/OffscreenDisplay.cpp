/*
 * Renders an engine's frames into a texture and can save the last one as a PNG. Draw sizes the
 * target to the engine's screen and leaves its framebuffer bound; SavePng reads from that binding,
 * so it depends on a Draw before it.
 */
#include "platform/sdl/OffscreenDisplay.h"

#include "platform/Engine.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlWindow.h"

#include <SDL_image.h>

namespace Driftwood {

struct OffscreenDisplay::State {
    explicit State(const Assets& assets) : Renderer(assets) {}

    // The tiny window only carries the GL context, as frames go to Target. It is declared first so
    // that it outlives the GL objects below.
    GlWindow Window{GlWindow::Kind::Offscreen, {16, 16}};
    GlRenderer Renderer;
    std::optional<GlTarget> Target;
    DrawList List;
};

OffscreenDisplay::OffscreenDisplay(const Assets& assets) : _state(std::make_unique<State>(assets)) {}

OffscreenDisplay::~OffscreenDisplay() = default;

int OffscreenDisplay::Draw(Engine& engine) {
    const Vec2Int size{static_cast<int>(engine.Screen().Size.x), static_cast<int>(engine.Screen().Size.y)};
    if (!_state->Target || _state->Target->Texture().Size() != size) _state->Target.emplace(size);
    engine.Draw(_state->List);
    const int drawCalls = _state->Renderer.Draw(_state->List, _state->Target->Viewport());
    // Waits until GL has carried out the commands, so the frame is complete on return.
    glFinish();
    return drawCalls;
}

void OffscreenDisplay::SavePng(const std::string& path) const {
    // Throws std::bad_optional_access if nothing has been drawn yet.
    const auto [width, height] = _state->Target.value().Texture().Size();
    const auto picture = Owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                               SDL_FreeSurface, "cannot make a screenshot");
    // GL counts rows from the bottom.
    for (ptrdiff_t row = 0; row < height; ++row)
        glReadPixels(0, static_cast<GLint>(height - 1 - row), width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     static_cast<uint8_t*>(picture->pixels) + row * picture->pitch);
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0) ThrowSdlError("cannot write " + path);
}

} // namespace Driftwood
