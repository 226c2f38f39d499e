/*
 * Builds rich-text colour tags and derives a repeatable colour from a text's hash. Both Colorize
 * overloads put the text between an opening tag and the shared closing tag, leaving markup inside
 * the text as it is.
 */
#include "foundation/extensions/StringExtensions.h"

#include "platform/core/Math.h"

#include <array>
#include <fmt/format.h>
#include <md5.h>

namespace Driftwood::StringExtensions {

Color ToColorHash(std::string_view text) {
    MD5_CTX md5;
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Init(&md5);
    MD5Update(&md5, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    MD5Final(digest.data(), &md5);
    return Color::Bytes(digest[0], digest[1], digest[2]);
}

std::string ToHexColorTag(Color color) {
    // Clamping first keeps each channel within two hex digits. A channel of 0.5 gives 127.5, which
    // rounds to 128 and prints as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

std::string GetClosingColorTag() {
    return "</color>";
}

std::string Colorize(std::string_view text, std::string_view hexColor) {
    return fmt::format("<color=#{}>{}{}", hexColor, text, GetClosingColorTag());
}

std::string Colorize(std::string_view text, Color color) {
    return fmt::format("{}{}{}", ToHexColorTag(color), text, GetClosingColorTag());
}

} // namespace Driftwood::StringExtensions
