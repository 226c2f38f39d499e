#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace Driftwood {

enum class Font {
    /// For titles and numbers.
    Title,
    /// For reading.
    Body,
};

/// A glyph's coverage, row by row from the top.
struct GlyphBitmap {
    Vec2Int Size;
    /// From the pen on the baseline to the bitmap's upper left corner, y up.
    Vec2Int Bearing;
    std::vector<uint8_t> Coverage;
};

class IFontFace {
public:
    static constexpr int KPixelsPerEm = 80;

    virtual ~IFontFace() = default;

    /// In ems.
    virtual float Advance(char32_t character) const = 0;
    virtual GlyphBitmap Rasterize(char32_t character) const = 0;
};

} // namespace Driftwood
