#pragma once

#include <functional>
#include <string>

namespace Driftwood {

/// Takes any bytes. A fault shows as a failed expectation, an exception or a crash.
using FuzzTarget = std::function<void(const std::string& input)>;

/// By the name of its corpus: "savegame", "level" or "richtext". Only one can exist at a time.
FuzzTarget MakeFuzzTarget(std::string_view name);

} // namespace Driftwood
