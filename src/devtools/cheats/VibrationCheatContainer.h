#pragma once

#include "devtools/cheats/CheatContainer.h"

namespace Driftwood {

class IPlatformProvider;
class IVibrationService;
struct VibrationSettings;

/// For tuning the haptics on a device. It has no options anywhere else.
class VibrationCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Vibration";

    VibrationCheatContainer(IVibrationService& vibration, const IPlatformProvider& platform);

private:
    void AddIosOption(std::string name, VibrationSettings& settings, int sortPriority);
    void AddAndroidOptions(std::string heading, VibrationSettings& settings, int start);
    void AddIntProperty(std::string name, int& field, int sortPriority);
};

} // namespace Driftwood
