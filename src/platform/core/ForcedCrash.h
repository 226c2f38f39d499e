#pragma once

namespace Driftwood {

enum class ForcedCrashCategory { Abort, BadMemoryAccess, UnhandledException };

/// Ends the process as a real fault of that kind would: at once, and without saving. For trying out crash reports.
[[noreturn]] void ForceCrash(ForcedCrashCategory category);

} // namespace Driftwood
