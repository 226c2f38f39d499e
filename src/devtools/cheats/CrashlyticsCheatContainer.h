/*
 * Debug options that test crash reporting, by logging an error or by crashing on purpose.
 */
#pragma once

#include "devtools/cheats/CheatContainer.h"
#include "foundation/logging/ILogger.h"
#include "platform/core/ForcedCrash.h"

namespace Driftwood {

class CrashlyticsCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Crashlytics";

    explicit CrashlyticsCheatContainer(ILogger& logger) : CheatContainer(KCategoryName) {
        AddMethod("Log Error", [&logger] { logger.Error("Crashlytics Test Error"); }, 1);
        // Sort priority 2 puts the choice between the two buttons. Crash reads the field when
        // pressed, so the latest choice counts.
        AddEnumProperty("_crashCategory", _crashCategory, {"Abort", "BadMemoryAccess", "UnhandledException"}, 2);
        AddMethod("Crash", [this] { ForceCrash(_crashCategory); }, 3);
    }

private:
    ForcedCrashCategory _crashCategory = ForcedCrashCategory::Abort;
};

} // namespace Driftwood
