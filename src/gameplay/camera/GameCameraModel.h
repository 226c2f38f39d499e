/*
 * Works out a position and size for the camera but doesn't move it; readers take them from here.
 * Initialize has to run before board changes are followed.
 */
#pragma once

#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/camera/GameCameraConfig.h"
#include "gameplay/camera/IGameCameraModel.h"
#include "gameplay/tiles/ITilesConfig.h"

namespace Driftwood {

class GameCameraModel final : public Implements<IGameCameraModel, IInitializable, ITickable> {
public:
    GameCameraModel(const IGameCameraConfig& config, const ITilesConfig& tilesConfig, const IGameBoardModel& board,
                    IDisposer& disposer);

    void Initialize() override;
    /// Fits the board again when the window changes its shape.
    void Tick() override;

    Vec2 Position() const override { return _position; }
    const ReadOnlyProperty<float>& OrthoSize() const override { return _orthoSize; }
    const Stream<>& OnFitted() const override { return _onFitted; }
    float OrthoSizeFrom(Vec2 position) const override;

private:
    void UpdateCameraSizeAndPosition();
    Rect GetLevelBounds() const;
    float GetOrthoSize(const Rect& bounds) const;

    const IGameCameraConfig& _config;
    const ITilesConfig& _tilesConfig;
    const IGameBoardModel& _board;
    IDisposer& _disposer;
    // Includes the configured displacement, so it isn't always the board's middle.
    Vec2 _position;
    ReactiveProperty<float> _orthoSize;
    Subject<> _onFitted;
    // That of the last fit. Tick compares it with the current one, and the sizes are computed with
    // it.
    float _aspectRatio = 0;
};

} // namespace Driftwood
