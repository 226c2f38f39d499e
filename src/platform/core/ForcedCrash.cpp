#include "platform/core/ForcedCrash.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace Driftwood {

void ForceCrash(ForcedCrashCategory category) {
    if (category == ForcedCrashCategory::BadMemoryAccess) std::raise(SIGSEGV);
    if (category == ForcedCrashCategory::UnhandledException) {
        // Left to itself, the exception would be caught and logged by the frame.
        try {
            throw std::runtime_error("Forced crash");
        } catch (...) {
            std::terminate();
        }
    }
    std::abort();
}

} // namespace Driftwood
