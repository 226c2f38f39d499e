#include "Scenarios.h"
#include "app/Application.h"
#include "platform/core/Clock.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlContent.h"
#include "support/MemoryFiles.h"

#include <GLES2/gl2.h>
#include <future>

namespace Driftwood {
namespace {

constexpr int KFramesInView = 120;

/// The share of one core, in per cent, once the game has saved and gone quiet.
double WatchThenClose() {
    const Uint32 watched = Stretch(5000);
    SDL_Delay(Stretch(1000));
    const double start = CpuMilliseconds();
    SDL_Delay(watched);
    const double share = 100 * (CpuMilliseconds() - start) / watched;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    return share;
}

} // namespace

Figures Scenarios::Window() {
    SystemClock clock;
    const Assets assets = LoadBundledAssets();
    MemoryFiles files;
    files.Contents["settings.json"] = R"({"Gdpr.Accepted": 1})";
    Desktop desktop{assets};
    const auto audio = OpenAudio(assets);
    Engine engine{{assets, clock, files, *audio, desktop, RuntimePlatform::Desktop, 1}};
    desktop.Measure(engine);

    Figures figures;
    int framesDrawn = 0;
    std::future<double> minimised;
    const Subscription frames = engine.OnUpdate().Subscribe([&] {
        if (framesDrawn == 1) {
            glFinish();
            figures["launch"] = CpuMilliseconds();
        }
        if (++framesDrawn != Stretch(KFramesInView)) return;
        // With no window manager nothing can be minimised; the loop takes a hidden window the same way.
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        minimised = std::async(std::launch::async, WatchThenClose);
    });
    StartApplication({});
    desktop.Run(engine);
    figures["minimised"] = minimised.get();
    return figures;
}

} // namespace Driftwood
