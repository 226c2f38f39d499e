#pragma once

#include <cstddef>

namespace Driftwood {

/// How often this thread has allocated since it began.
size_t AllocationCount();

} // namespace Driftwood
