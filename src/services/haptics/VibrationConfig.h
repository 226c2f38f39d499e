/*
 * Reads the vibration settings for selecting and for matching tiles from a configuration file,
 * once, at construction. Both go through the same Read, which starts from the defaults of
 * VibrationSettings and overwrites what the file gives. The getters hand out const references, so
 * changes at run time need a copy.
 */
#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/di/Implements.h"
#include "services/haptics/IVibrationService.h"

namespace Driftwood {

class IVibrationConfig {
public:
    virtual ~IVibrationConfig() = default;

    virtual const VibrationSettings& SelectTileVibration() const = 0;
    virtual const VibrationSettings& MatchTilesVibration() const = 0;
};

class VibrationConfig final : public Implements<IVibrationConfig> {
public:
    explicit VibrationConfig(const ConfigReader& reader)
        : _selectTileVibration(Read(reader, "_selectTileVibration")),
          _matchTilesVibration(Read(reader, "_matchTilesVibration")) {}

    const VibrationSettings& SelectTileVibration() const override { return _selectTileVibration; }
    const VibrationSettings& MatchTilesVibration() const override { return _matchTilesVibration; }

private:
    /// What the file leaves out keeps the default of VibrationSettings.
    static VibrationSettings Read(const ConfigReader& config, std::string_view field) {
        VibrationSettings settings;
        // With the whole entry left out, the result is 4 ms, Custom and amplitude -1.
        if (!config.Has(field)) return settings;
        const ConfigReader reader = config[field];
        // The enums are read only if present, so that a missing one keeps its default; the
        // argument is the enum's last member.
        if (reader.Has("_vibrationTypeIos"))
            settings.VibrationTypeIos = reader["_vibrationTypeIos"].AsEnum(VibrationTypeIos::Selection);
        if (reader.Has("_vibrationTypeAndroid"))
            settings.VibrationTypeAndroid = reader["_vibrationTypeAndroid"].AsEnum(VibrationTypeAndroid::Tick);
        settings.VibrateDuration = reader.Get<int>("_vibrateDuration", settings.VibrateDuration);
        // -1 stands for the device's default and must stay allowed beside the amplitudes up to
        // 255.
        if (reader.Has("_vibrateAmplitude")) settings.VibrateAmplitude = reader["_vibrateAmplitude"].InRange(-1, 255);
        return settings;
    }

    VibrationSettings _selectTileVibration;
    VibrationSettings _matchTilesVibration;
};

} // namespace Driftwood
