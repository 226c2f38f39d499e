/*
 * Reports allocated memory in whole megabytes.
 */
#pragma once

#include "foundation/providers/IPerformanceProviders.h"
#include "platform/device/ISystem.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class RamUsageProvider final : public Implements<IRamUsageProvider> {
public:
    static constexpr double KByteToMbRatio = 1e-06;

    int GetRamUsageMb() const override {
        // Decimal megabytes, with the fraction cut off: 250,900,000 bytes give 250.
        return static_cast<int>(static_cast<double>(SystemInfo::AllocatedBytes()) * KByteToMbRatio);
    }
};

} // namespace Driftwood
