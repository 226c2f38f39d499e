#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Driftwood {

/// Objects keep their keys in order. Include <nlohmann/json.hpp> to work with one; it is slow to compile.
using Json = nlohmann::ordered_json;

/// Throws on text that is no JSON, or is nested so deeply that walking it could exhaust the stack.
Json ParseJson(std::string_view text);

/// Compact unless an indent is given. Bytes that are no UTF-8 are replaced, so this never fails.
std::string JsonText(const Json& json, int indent = -1);

} // namespace Driftwood
