/*
 * Converts between text and JSON values, with a nesting check that runs over the raw text before
 * the parser sees it.
 */
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

void CheckDepth(std::string_view text) {
    constexpr int KMaxDepth = 64;
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            // Skips the escaped character, so in "a\"[" the inner quote doesn't end the string and
            // the bracket isn't counted.
            if (c == '\\') ++i;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > KMaxDepth) {
            throw std::runtime_error("JSON is nested too deeply");
        }
    }
}

} // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    return Json::parse(text);
}

std::string JsonText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace Driftwood
