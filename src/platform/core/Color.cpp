/*
 * Reads a colour from hexadecimal text, giving nothing if the text is malformed.
 */
#include "platform/core/Color.h"

#include <charconv>

namespace Driftwood {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that isn't a hexadecimal digit, so stopping early means
    // a bad one.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Hex(digits);
    return Hex(digits >> 8).WithAlpha(static_cast<float>(digits & 0xFF) / 255);
}

} // namespace Driftwood
