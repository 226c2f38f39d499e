#pragma once

#include "platform/assets/Sprite.h"
#include "platform/text/IFontFace.h"

#include <unordered_map>

namespace Driftwood {

class Assets;
class DrawList;

/// Glyphs as distance fields, made on first use in a corner of the common atlas page.
///
/// One field serves every size and outline, and text shares its draw calls with the sprites around it.
class GlyphAtlas {
public:
    /// A field runs from 0 to 1 over this many ems, with the glyph's edge at one half.
    static constexpr float KRange = 0.4f;

    struct Glyph {
        /// Around the pen, in ems.
        Rect Area;
        Rect Uv;
    };

    explicit GlyphAtlas(const Assets& assets) : _assets(assets) {}

    int Page() const;
    void SetDensity(Density density);
    /// A glyph that is new is added to the list's uploads.
    Glyph Get(Font font, char32_t character, DrawList& list);

private:
    Vec2Int Reserve(Vec2Int size);
    void Clear();

    const Assets& _assets;
    Density _density = Density::Low;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    Vec2Int _cursor;
    int _shelfHeight = 0;
};

} // namespace Driftwood
