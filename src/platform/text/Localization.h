#pragma once

#include <string>
#include <string_view>

namespace Driftwood {

/// The text of a term of assets/text; null if there is no such term.
const std::string* TryLocalize(std::string_view term);

/// Throws if there is no such term.
const std::string& Localize(std::string_view term);

/// The same, with `argument` in place of "{0}".
std::string Localize(std::string_view term, std::string_view argument);

} // namespace Driftwood
