/*
 * Builds a mailto URL with an escaped subject and body and has the engine's system open it.
 */
#include "foundation/providers/EmailUtility.h"

#include "platform/Engine.h"
#include "platform/device/ISystem.h"

#include <fmt/format.h>

namespace Driftwood::EmailUtility {
namespace {

// Works byte by byte, so a UTF-8 character becomes several escapes: "é" gives "%C3%A9", and "a
// b&c" gives "a%20b%26c".
std::string UrlEscaped(std::string_view text) {
    constexpr std::string_view KUnreservedMarks = "-._~";
    std::string escaped;
    for (const char character : text) {
        // std::isalnum is undefined for negative values, which a plain char may hold.
        const auto byte = static_cast<unsigned char>(character);
        if ((byte < 0x80 && std::isalnum(byte)) || KUnreservedMarks.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    Engine::Current().System().OpenUrl(
        fmt::format("mailto:{}?subject={}&body={}", email, UrlEscaped(subject), UrlEscaped(body)));
}

} // namespace Driftwood::EmailUtility
