#pragma once

#include "platform/core/Json.h"

namespace Driftwood {

class Driver;

inline constexpr int KLargestScreenSide = 8192;

/// Carries out one line of the driver's protocol and returns its answer. A line that makes no sense changes nothing.
Json Execute(Driver& driver, const std::string& line);

} // namespace Driftwood
