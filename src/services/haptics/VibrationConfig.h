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
        : _selectTileVibration(Read(reader["_selectTileVibration"])),
          _matchTilesVibration(Read(reader["_matchTilesVibration"])) {}

    const VibrationSettings& SelectTileVibration() const override { return _selectTileVibration; }
    const VibrationSettings& MatchTilesVibration() const override { return _matchTilesVibration; }

private:
    static VibrationSettings Read(const ConfigReader& reader) {
        return {reader["_vibrationTypeIos"].AsEnum(VibrationTypeIos::Selection),
                reader["_vibrationTypeAndroid"].AsEnum(VibrationTypeAndroid::Tick), reader.Get<int>("_vibrateDuration"),
                reader["_vibrateAmplitude"].InRange(-1, 255)};
    }

    VibrationSettings _selectTileVibration;
    VibrationSettings _matchTilesVibration;
};

} // namespace Driftwood
