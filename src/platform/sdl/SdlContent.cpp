#include "platform/sdl/SdlContent.h"

#include "platform/device/ISystem.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>
#include <cstdlib>

namespace Driftwood {
namespace {

class SdlFontFace final : public IFontFace {
public:
    explicit SdlFontFace(const std::string& path) {
        if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
        _font = Owned(TTF_OpenFont(path.c_str(), KPixelsPerEm), TTF_CloseFont, path + ": cannot open the font");
        TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    }

    ~SdlFontFace() override {
        _font.reset();
        TTF_Quit();
    }

    float Advance(char32_t character) const override {
        int advance = 0;
        TTF_GlyphMetrics32(_font.get(), Provided(character), nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / KPixelsPerEm;
    }

    GlyphBitmap Rasterize(char32_t character) const override {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(_font.get(), Provided(character), &left, nullptr, nullptr, &top, nullptr);
        // A shaded glyph has one byte a pixel, and its palette index is the coverage.
        const SdlPtr<SDL_Surface> line{
            TTF_RenderGlyph32_Shaded(_font.get(), Provided(character), {255, 255, 255, 255}, {0, 0, 0, 255}),
            SDL_FreeSurface};
        if (!line) return {};
        const auto at = [&](int x, int y) { return static_cast<const uint8_t*>(line->pixels)[y * line->pitch + x]; };

        Vec2Int first{line->w, line->h};
        Vec2Int last{-1, -1};
        for (int y = 0; y < line->h; ++y)
            for (int x = 0; x < line->w; ++x)
                if (at(x, y) > 0) {
                    first = {std::min(first.x, x), std::min(first.y, y)};
                    last = {std::max(last.x, x), y};
                }
        if (last.y < 0) return {};

        // The line is widened and raised for a glyph that sticks out of it.
        const Vec2Int pen{std::max(-left, 0), std::max(TTF_FontAscent(_font.get()), top)};
        GlyphBitmap bitmap{{last.x - first.x + 1, last.y - first.y + 1}, {first.x - pen.x, pen.y - first.y}, {}};
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x) bitmap.Coverage.push_back(at(x, y));
        return bitmap;
    }

private:
    Uint32 Provided(char32_t character) const {
        return TTF_GlyphIsProvided32(_font.get(), character) ? character : '?';
    }

    SdlPtr<TTF_Font> _font{nullptr, TTF_CloseFont};
};

std::string TakePath(char* path, const std::string& problem) {
    return Owned<char>(path, [](char* text) { SDL_free(text); }, problem).get();
}

} // namespace

Assets LoadBundledAssets() {
    return LoadAssets(TakePath(SDL_GetBasePath(), "cannot find the game's folder") + "assets");
}

Assets LoadAssets(const std::string& folder) {
    return {folder, [](const std::string& path) { return std::make_unique<SdlFontFace>(path); }};
}

std::string DefaultDataFolder() {
    // The desktop's rule is that an empty or relative XDG_DATA_HOME counts as unset. SDL would take it as it stands and
    // put the savegame at the root, or wherever the game was started.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home != '/') unsetenv("XDG_DATA_HOME");
    return TakePath(SDL_GetPrefPath("", SystemInfo::KProductName), "cannot create the data folder");
}

} // namespace Driftwood
