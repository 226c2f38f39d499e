#pragma once

#include "foundation/camera/GameCameraView.h"
#include "gameplay/camera/IGameCameraModel.h"
#include "gameplay/tiles/ITilesConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Follows the model's fit, but only when the size has changed by a grid unit or more, so that the board mostly holds
/// still, or when a tile has come back to a place that the camera has left behind.
class GameCameraPresenter final : public IInitializable {
public:
    GameCameraPresenter(GameCameraView& view, const IGameCameraModel& model, const ITilesConfig& tilesConfig,
                        IDisposer& disposer, ITransientDisposer& refit)
        : _view(view), _model(model), _tilesConfig(tilesConfig), _disposer(disposer), _refit(refit) {}

    void Initialize() override;

private:
    bool IsNoticeable(float sizeDifference) const;
    void Refit();

    GameCameraView& _view;
    const IGameCameraModel& _model;
    const ITilesConfig& _tilesConfig;
    IDisposer& _disposer;
    ITransientDisposer& _refit;
    /// Where the camera stands once its move has ended.
    Vec2 _targetPosition;
    float _targetSize = 0;
};

} // namespace Driftwood
