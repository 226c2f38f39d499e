#pragma once

#include "platform/core/Color.h"

#include <string>

namespace Driftwood::StringExtensions {

/// A colour that is always the same for the same text: the first three bytes of its MD5 digest.
Color ToColorHash(std::string_view text);
/// "<color=#RRGGBB>"
std::string ToHexColorTag(Color color);
std::string GetClosingColorTag();
/// `hexColor` has six or eight digits and no "#".
std::string Colorize(std::string_view text, std::string_view hexColor);
std::string Colorize(std::string_view text, Color color);

} // namespace Driftwood::StringExtensions
