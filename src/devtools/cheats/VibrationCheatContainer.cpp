/*
 * Offers options for editing two vibration settings, in the form that fits the platform. The
 * platform is asked once, in the constructor, and on any other than iOS and Android no option is
 * added. The options write directly into the settings objects that the service returns, so those
 * must outlive the container.
 */
#include "devtools/cheats/VibrationCheatContainer.h"

#include "foundation/providers/IPlatformProvider.h"
#include "services/haptics/IVibrationService.h"

namespace Driftwood {

VibrationCheatContainer::VibrationCheatContainer(IVibrationService& vibration, const IPlatformProvider& platform)
    : CheatContainer(KCategoryName) {
    if (platform.IsIos()) {
        AddIosOption("SelectTileVibration", vibration.SelectTileVibration(), 0);
        AddIosOption("MatchTilesVibration", vibration.MatchTilesVibration(), 1);
    } else if (platform.IsAndroid()) {
        AddAndroidOptions("SelectTileVibration", vibration.SelectTileVibration(), 0);
        // Each Android block takes four priorities in a row, from start to start + 3. The first
        // fills 0 to 3 and this one 5 to 8, so they do not overlap. A fifth option in the first
        // block would use up the gap.
        AddAndroidOptions("MatchTilesVibration", vibration.MatchTilesVibration(), 5);
    }
}

void VibrationCheatContainer::AddIosOption(std::string name, VibrationSettings& settings, int sortPriority) {
    AddEnumProperty(std::move(name), settings.VibrationTypeIos,
                    {"Error", "Success", "Warning", "Light", "Medium", "Heavy", "Soft", "Rigid", "Selection"},
                    sortPriority);
}

void VibrationCheatContainer::AddAndroidOptions(std::string heading, VibrationSettings& settings, int start) {
    // A method with an empty action serves as a heading. It is needed because the three options
    // under it have the same names in both blocks.
    AddMethod(std::move(heading), [] {}, start);
    AddEnumProperty("VibrationTypeAndroid", settings.VibrationTypeAndroid,
                    {"Custom", "Click", "DoubleClick", "HeavyClick", "Tick"}, start + 1);
    AddIntProperty("VibrateDuration", settings.VibrateDuration, start + 2);
    AddIntProperty("VibrateAmplitude", settings.VibrateAmplitude, start + 3);
}

void VibrationCheatContainer::AddIntProperty(std::string name, int& field, int sortPriority) {
    // Capturing a reference parameter by reference binds to the caller's int, not to the
    // parameter, so the lambdas stay valid after this method returns.
    const auto get = [&field] { return field; };
    const auto set = [&field](int value) { field = value; };
    AddProperty(DebugOption::Integer(std::move(name), get, set), sortPriority);
}

} // namespace Driftwood
