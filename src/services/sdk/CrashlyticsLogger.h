#pragma once

#include "foundation/logging/Logger.h"
#include "platform/device/ISystem.h"
#include "platform/device/crashes/ICrashReporter.h"

namespace Driftwood {

/// For as long as it lives, every logged error becomes a crash report.
class CrashlyticsLogger {
public:
    explicit CrashlyticsLogger(ICrashReporter& reporter) {
        // Until the savegame is loaded, the device is all that is known of the player.
        reporter.SetUserId(SystemInfo::DeviceUniqueIdentifier());
        _forwarding = Logger::Instance().OnLogged().Subscribe([&reporter](const LogEntry& entry) {
            if (!entry.IsError()) return;
            reporter.Log(entry.Description);
            reporter.LogException(entry.Message);
        });
    }

private:
    Subscription _forwarding;
};

} // namespace Driftwood
