/*
 * Turns text into a flat list of characters and inline sprites. At a '<' the parser tries a tag,
 * which changes the stack of open colours or adds a sprite; otherwise it takes one character,
 * tinted by the innermost open colour. Each round consumes at least one byte, so the loop ends on
 * any input.
 */
#include "platform/text/RichText.h"

#include <bit>

namespace Driftwood {
namespace {

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence's length: 0xE2 is 11100010, so three bytes, and the mask
    // 0x7F >> 3 keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so 0xE2 followed by 'A' gives '?' and
        // then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::string_view SpriteNameOf(std::string_view tag) {
    constexpr std::string_view KAttribute = " name=\"";
    const size_t at = tag.find(KAttribute);
    if (!tag.starts_with("sprite=") || at == std::string_view::npos) return {};
    const std::string_view quoted = tag.substr(at + KAttribute.size());
    return quoted.substr(0, quoted.find('"'));
}

/// Returns false, having done nothing, if it is no tag that we know.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors, std::vector<RichTextItem>& items) {
    constexpr std::string_view KColor = "color=";
    if (tag == "/color") {
        // A closing tag with no open colour is still consumed, and not shown.
        if (!colors.empty()) colors.pop_back();
    } else if (const auto color = tag.starts_with(KColor) ? Color::Parse(tag.substr(KColor.size())) : std::nullopt) {
        colors.push_back(*color);
    } else if (const std::string_view name = SpriteNameOf(tag); !name.empty()) {
        items.push_back({.SpriteName = name});
    } else {
        return false;
    }
    return true;
}

} // namespace

std::vector<RichTextItem> ParseRichText(std::string_view text) {
    constexpr size_t KLongestTag = 128;
    std::vector<RichTextItem> items;
    std::vector<Color> colors;
    while (!text.empty()) {
        // The limit keeps a text full of lone '<' from being searched to its end at each of them.
        const size_t end = text.front() == '<' ? text.substr(0, KLongestTag).find('>') : std::string_view::npos;
        if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1), colors, items))
            text.remove_prefix(end + 1);
        else
            items.push_back({TakeCharacter(text), {}, colors.empty() ? std::nullopt : std::optional{colors.back()}});
    }
    return items;
}

} // namespace Driftwood
