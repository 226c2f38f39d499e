#pragma once

#include "gameplay/level/ILevelModel.h"
#include "gameplay/tiles/ITileModel.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/TileView.h"
#include "platform/di/Container.h"
#include "presentation/animations/IAnimationService.h"
#include "tutorials/steps/ITutorialStateModel.h"

namespace Driftwood {

class GameBoardView;
class IQuestsConfig;

/// Turns a tap into a move, and keeps a tile's view up with its model until the tile is disposed.
class TilePresenter {
public:
    TilePresenter(TileView& view, ITileModel& model, const ITilesConfig& config,
                  const ITutorialStateModel& tutorialState, IAnimationService& animations, ILevelModel& level);

private:
    void OnTileClicked();
    void OnIsBlockedChanged(bool isBlocked);

    TileView& _view;
    ITileModel& _model;
    const ITilesConfig& _config;
    const ITutorialStateModel& _tutorialState;
    IAnimationService& _animations;
    ILevelModel& _level;
};

class TilePresenterFactory {
public:
    TilePresenterFactory(Container& container, ITileViewPool& viewPool, const ITilesConfig& tilesConfig,
                         const IQuestsConfig& questsConfig, GameBoardView& boardView)
        : _container(container),
          _viewPool(viewPool),
          _tilesConfig(tilesConfig),
          _questsConfig(questsConfig),
          _boardView(boardView) {}

    /// The tile's view stays hidden until the board is assembled.
    TilePresenter& Create(ITileModel& model);

private:
    Container& _container;
    ITileViewPool& _viewPool;
    const ITilesConfig& _tilesConfig;
    const IQuestsConfig& _questsConfig;
    GameBoardView& _boardView;
};

} // namespace Driftwood
