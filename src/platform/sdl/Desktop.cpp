/*
 * Runs the game in a desktop window: drains SDL's event queue, turns mouse, Escape and window
 * events into calls on the engine, then advances, draws and swaps one frame. Measure caches the
 * window's size in points and in pixels, and the rectangle the picture fills. Pointer conversion
 * and rendering both work from these cached values, so Measure has to run before either, and
 * window events run it again.
 */
#include "platform/sdl/Desktop.h"

#include "platform/core/Clock.h"
#include "platform/input/Input.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/GlWindow.h"

namespace Driftwood {
namespace {

constexpr Vec2Int KWindowSize{540, 960};
constexpr float KNarrowestShape = 9.0f / 21;
constexpr float KWidestShape = 3.0f / 4;
/// SDL turns signals into events only while it looks for events, so even the background looks now and then.
constexpr Uint32 KBackgroundNapMilliseconds = 100;

// Centres the largest picture whose width over height stays between the two shapes, leaving bars
// around it. A 1000x1000 window gives 750x1000 at corner (125, 0); a 540x1500 one gives 540x1260
// at (0, 120). The lower bound of 1 keeps both sides positive even for an empty window.
GlViewport PictureIn(Vec2Int window) {
    const Vec2 room = window.ToFloat();
    const Vec2Int size{std::clamp(static_cast<int>(room.y * KWidestShape), 1, std::max(window.x, 1)),
                       std::clamp(static_cast<int>(room.x / KNarrowestShape), 1, std::max(window.y, 1))};
    return {0, {(window.x - size.x) / 2, (window.y - size.y) / 2}, size};
}

} // namespace

struct Desktop::State {
    explicit State(const Assets& assets) : Renderer(assets) {}

    void Measure(Engine& engine);
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(Uint8 what, Engine& engine);
    Vec2 PicturePoint(int x, int y) const;

    // Has to be declared before Renderer, whose constructor already makes GL calls; on destruction
    // the GL objects then go before the context does.
    GlWindow Window{GlWindow::Kind::OnScreen, KWindowSize};
    GlRenderer Renderer;
    DrawList List;
    GlViewport Picture{};
    // SDL reports the mouse in points, while GL draws in pixels. The two differ on high-DPI
    // displays.
    Vec2Int WindowPoints;
    Vec2Int WindowPixels;
    bool Minimized = false;
    bool Closed = false;
};

void Desktop::State::Measure(Engine& engine) {
    SDL_GetWindowSize(Window.Get(), &WindowPoints.x, &WindowPoints.y);
    SDL_GL_GetDrawableSize(Window.Get(), &WindowPixels.x, &WindowPixels.y);
    Picture = PictureIn(WindowPixels);
    // The engine gets the picture's size, not the window's, so the bars lie outside its
    // coordinates.
    engine.SetScreen({Picture.Size.ToFloat()});
}

// Flips SDL's downward y, takes the middle of the point, scales to pixels and subtracts the
// picture's corner. With 500x500 points, 1000x1000 pixels and a corner at (125, 0), the mouse at
// (250, 499) becomes (376, 1). A mouse over the bars gives values outside the picture.
Vec2 Desktop::State::PicturePoint(int x, int y) const {
    const Vec2 points = Vec2Int{x, WindowPoints.y - 1 - y}.ToFloat() + Vec2::All(0.5f);
    return points * WindowPixels.ToFloat() / WindowPoints.ToFloat() - Picture.Corner.ToFloat();
}

void Desktop::State::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.Pointer();
    switch (event.type) {
    case SDL_QUIT: Closed = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event, engine); break;
    case SDL_MOUSEMOTION: input.Move(PicturePoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.Press(PicturePoint(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.Release(PicturePoint(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.PressBack();
        break;
    default: break;
    }
}

void Desktop::State::HandleWindow(Uint8 what, Engine& engine) {
    Measure(engine);
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST)
        engine.SetFocused(what == SDL_WINDOWEVENT_FOCUS_GAINED);
    const bool minimized = (SDL_GetWindowFlags(Window.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    // Many window events arrive without changing this state, so the engine is told only when it
    // flips.
    if (std::exchange(Minimized, minimized) != minimized) engine.SetPaused(minimized);
}

Desktop::Desktop(const Assets& assets) : _state(std::make_unique<State>(assets)) {
    SDL_SetWindowMinimumSize(_state->Window.Get(), KWindowSize.x / 3, KWindowSize.y / 3);
    SDL_GL_SetSwapInterval(1);
}

Desktop::~Desktop() = default;

void Desktop::Measure(Engine& engine) {
    _state->Measure(engine);
}

void Desktop::Run(Engine& engine) {
    State& state = *_state;
    SDL_ShowWindow(state.Window.Get());
    const auto now = [&engine] { return engine.Clock().SinceStartup().TotalSeconds(); };
    double lastFrame = now();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);) state.Handle(event, engine);
        if (state.Closed) break;
        if (state.Minimized) {
            SDL_Delay(KBackgroundNapMilliseconds);
            // Without this, the first frame after the nap would get the whole time in the
            // background as its step.
            lastFrame = now();
            continue;
        }

        const double start = now();
        engine.RunFrame(static_cast<float>(start - std::exchange(lastFrame, start)));
        engine.Draw(state.List);
        state.Renderer.Draw(state.List, state.Picture);
        SDL_GL_SwapWindow(state.Window.Get());

        // For displays that don't pace the swap. Rounded down, so that on those that do, no refresh is missed.
        const double spare = 1.0 / engine.TargetFrameRate() - (now() - start);
        // At a target of 60 frames a second, a frame that took 10 ms leaves 6.67 ms and sleeps for
        // 6.
        if (spare > 0.002) SDL_Delay(static_cast<Uint32>(spare * 1000));
    }
    engine.Quit();
}

void Desktop::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) ThrowSdlError("cannot open " + url);
}

std::string Desktop::Clipboard() const {
    return Owned<char>(SDL_GetClipboardText(), [](char* text) { SDL_free(text); }, "cannot read the clipboard").get();
}

void Desktop::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) ThrowSdlError("cannot write the clipboard");
}

void Desktop::MoveToBackground() {
    SDL_MinimizeWindow(_state->Window.Get());
}

} // namespace Driftwood
