#pragma once

#include "platform/core/Color.h"

#include <vector>

namespace Driftwood {

/// A character, or an inline sprite.
struct RichTextItem {
    char32_t Character = 0;
    /// Points into the parsed text. Empty for a character.
    std::string_view SpriteName{};
    /// None outside all colour tags.
    std::optional<Color> Tint{};
};

/// Reads UTF-8 with the tags <color=#RRGGBB[AA]>, </color> and <sprite="Sheet" name="name">.
/// Any text will do: what is no such tag is shown as it stands, and bytes that are no UTF-8 as question marks.
std::vector<RichTextItem> ParseRichText(std::string_view text);

} // namespace Driftwood
