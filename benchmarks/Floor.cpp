/*
 * Times a plain SDL loop as a yardstick for the game's own scenes: each frame draws one
 * full-window picture and 400 blended sprites. Paint makes both textures, then the loop draws,
 * presents and waits for GL, so that a sample holds the whole cost of a frame. The window, the
 * renderer and the textures belong to locals declared in that order, so they are destroyed in
 * reverse, each before what it was made from.
 */
#include "Scenarios.h"
#include "platform/sdl/Sdl.h"

#include <GLES2/gl2.h>
#include <cmath>

namespace Driftwood {
namespace {

constexpr int KWidth = 540;
constexpr int KHeight = 960;
constexpr int KSprites = 400;
constexpr int KSpriteSide = 64;
constexpr int KFrames = 200;

/// A gradient that fades towards its corners.
SdlPtr<SDL_Texture> Paint(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    uint8_t* channel = pixels.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int across = x * 255 / width;
            const int down = y * 255 / height;
            // The fourth value is alpha. At the centre it is 256, cut to 255; at the top left
            // corner it is 256 - 128 - 128 = 0. It can't go below zero, since across and down stay
            // within 0 to 254.
            for (const int value : {across, down, 128, 256 - std::abs(across - 128) - std::abs(down - 128)})
                *channel++ = static_cast<uint8_t>(value > 255 ? 255 : value);
        }
    auto texture = Owned(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                         SDL_DestroyTexture, "cannot make a texture");
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), blending);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace

Figures Scenarios::Floor() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL turns batching off by default when a driver is asked for by name, so it has to be asked
    // for as well. Both hints must be set before the renderer is created.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot start SDL");
    const auto window = Owned(SDL_CreateWindow("Floor", 0, 0, KWidth, KHeight, SDL_WINDOW_OPENGL), SDL_DestroyWindow,
                              "cannot open a window");
    const auto renderer = Owned(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer,
                                "cannot make a renderer");
    const auto picture = Paint(renderer.get(), KWidth, KHeight, SDL_BLENDMODE_NONE);
    const auto sprite = Paint(renderer.get(), KSpriteSide, KSpriteSide, SDL_BLENDMODE_BLEND);

    double launch = 0;
    std::vector<double> frames;
    for (int frame = 0; frame < Stretch(KFrames); ++frame) {
        const double start = CpuMilliseconds();
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
        for (int i = 0; i < KSprites; ++i) {
            // The remainder keeps each sprite wholly inside the window: x stays below 540 - 64 =
            // 476. Sprite 10 on frame 0 has x = 970 * 0.7 = 679, which wraps to 203.
            const SDL_FRect place{std::fmod(static_cast<float>(i * 97 + frame) * 0.7f, float{KWidth - KSpriteSide}),
                                  std::fmod(static_cast<float>(i * 61 + frame) * 1.3f, float{KHeight - KSpriteSide}),
                                  KSpriteSide, KSpriteSide};
            SDL_RenderCopyF(renderer.get(), sprite.get(), nullptr, &place);
        }
        SDL_RenderPresent(renderer.get());
        // GL may only have queued the drawing so far; without this wait its cost would fall
        // outside the sample.
        glFinish();
        frames.push_back(CpuMilliseconds() - start);
        // The process clock starts at zero with the process, so this takes in SDL's start and the
        // painting too.
        if (frame == 0) launch = CpuMilliseconds();
    }
    return {{"frame", Percentile(frames, 50)}, {"launch", launch}, {"memory", PeakMegabytes()}};
}

} // namespace Driftwood
