#pragma once

#include "platform/assets/Sprite.h"
#include "platform/core/Color.h"
#include "platform/text/IFontFace.h"

namespace Driftwood {

class Assets;

struct TextStyle {
    Font Face = Font::Body;
    /// The largest size of an em, in the node's units.
    float Size = 48;
    Color Fill{};
    Color Outline{0, 0, 0, 0};
    /// In ems, up to 0.15.
    float OutlineWidth = 0;
    /// How far the outline is drawn out below the letters, in ems.
    float Shadow = 0;
    /// Where the text lies in its rectangle: (0, 1) is the upper left.
    Vec2 Alignment{0.5f, 0.5f};

    constexpr TextStyle Sized(float size) const { return {Face, size, Fill, Outline, OutlineWidth, Shadow, Alignment}; }
    constexpr TextStyle Colored(Color fill) const {
        return {Face, Size, fill, Outline, OutlineWidth, Shadow, Alignment};
    }
    constexpr TextStyle Outlined(Color color) const {
        return {Face, Size, Fill, color, OutlineWidth, Shadow, Alignment};
    }
    constexpr TextStyle Aligned(Vec2 place) const { return {Face, Size, Fill, Outline, OutlineWidth, Shadow, place}; }
    constexpr TextStyle LeftAligned() const { return Aligned({0, 0.5f}); }
};

/// A text broken into lines, at the largest size at which it fits its box.
struct TextLayout {
    struct Item {
        char32_t Character;
        Sprite Picture;
        std::optional<Color> Tint;
        float Advance;
        /// On the baseline, in ems from the box's lower left corner.
        Vec2 Pen;
    };

    /// An inline sprite's rectangle around its pen, in ems.
    static Rect InlineArea(Sprite sprite);
    /// A side of the box that is zero doesn't limit the text.
    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box, const Assets& assets);

    std::vector<Item> Items;
    float EmSize = 0;
    Vec2 Size;
};

} // namespace Driftwood
