#pragma once

#include "platform/assets/ConfigReader.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IGameCameraConfig {
public:
    virtual ~IGameCameraConfig() = default;

    virtual float MinCameraSize() const = 0;
    /// The margin at each side is a grid unit divided by this.
    virtual float TileSpaceX() const = 0;
    /// The margin above and below is a grid unit times this. It has to leave room for the HUD.
    virtual float TileSpaceY() const = 0;
    /// From the board's middle to the camera.
    virtual Vec3 Displacement() const = 0;
};

class GameCameraConfig final : public Implements<IGameCameraConfig> {
public:
    explicit GameCameraConfig(const ConfigReader& reader)
        : _minCameraSize(reader.Get<float>("_minCameraSize")),
          _tileSpaceX(reader.Get<float>("_tileSpaceX")),
          _tileSpaceY(reader.Get<float>("_tileSpaceY")),
          _displacement(reader.Get<Vec3>("_displacement")) {}

    float MinCameraSize() const override { return _minCameraSize; }
    float TileSpaceX() const override { return _tileSpaceX; }
    float TileSpaceY() const override { return _tileSpaceY; }
    Vec3 Displacement() const override { return _displacement; }

private:
    float _minCameraSize;
    float _tileSpaceX;
    float _tileSpaceY;
    Vec3 _displacement;
};

} // namespace Driftwood
