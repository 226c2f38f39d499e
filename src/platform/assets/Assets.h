#pragma once

#include "platform/assets/Sprite.h"
#include "platform/text/IFontFace.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Driftwood {

struct AtlasPage {
    std::string Name;
    /// At the high density.
    Vec2Int Size;
};

/// The part of a page that is left empty for glyphs, in high-density pixels from the top left.
struct GlyphRegion {
    int Page = 0;
    Vec2Int Corner;
    Vec2Int Size;
};

/// The baked assets folder: its indexes, texts and fonts. It never changes, so engines can share one.
class Assets {
public:
    using FontOpener = std::function<std::unique_ptr<IFontFace>(const std::string& path)>;

    /// Throws one line about the first file that is missing or malformed.
    Assets(std::string folder, const FontOpener& openFont);

    std::string PathOf(std::string_view file) const;
    std::string PagePath(int page, Density density) const;
    const std::vector<AtlasPage>& Pages() const { return _pages; }
    const GlyphRegion& Glyphs() const { return _glyphs; }
    const IFontFace& Face(Font font) const { return *_faces[static_cast<size_t>(font)]; }
    const std::string& MusicPath() const { return _musicPath; }
    const std::map<std::string, std::string, std::less<>>& ClipPaths() const { return _clipPaths; }

    /// An empty sprite if there is none of that name.
    Sprite FindSprite(std::string_view name) const;
    const std::string* FindText(std::string_view term) const;

private:
    void LoadAtlas();
    void LoadClips();
    void LoadTexts();

    std::string _folder;
    std::vector<AtlasPage> _pages;
    GlyphRegion _glyphs;
    std::map<std::string, SpriteData, std::less<>> _sprites;
    std::string _musicPath;
    std::map<std::string, std::string, std::less<>> _clipPaths;
    std::map<std::string, std::string, std::less<>> _texts;
    std::array<std::unique_ptr<IFontFace>, 2> _faces;
};

} // namespace Driftwood
