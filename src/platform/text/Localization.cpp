/*
 * Looks terms up in the current engine's content, and reports a missing one as null or as an
 * exception.
 */
#include "platform/text/Localization.h"

#include "platform/Engine.h"
#include "platform/assets/Assets.h"

#include <fmt/format.h>

namespace Driftwood {

const std::string* TryLocalize(std::string_view term) {
    return Engine::Current().Content().FindText(term);
}

const std::string& Localize(std::string_view term) {
    const std::string* text = TryLocalize(term);
    if (!text) throw std::runtime_error(fmt::format("No text file has the term {}", term));
    return *text;
}

std::string Localize(std::string_view term, std::string_view argument) {
    // The pattern is known only at run time, so fmt checks it here and throws if it is malformed.
    return fmt::format(fmt::runtime(Localize(term)), argument);
}

} // namespace Driftwood
