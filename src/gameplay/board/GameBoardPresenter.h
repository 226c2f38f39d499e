/*
 * Creates a presenter for each tile that is on the board at the start, and plays the mounting
 * animation once the scene is initialized. Later changes to the board are not followed here.
 */
#pragma once

#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/tiles/TilePresenter.h"

namespace Driftwood {

class GameBoardPresenter final : public IInitializable {
public:
    GameBoardPresenter(IGameBoardModel& board, TilePresenterFactory& tilePresenters, ISceneManagementService& scenes,
                       IDisposer& disposer, IAnimationService& animations)
        : _board(board),
          _tilePresenters(tilePresenters),
          _scenes(scenes),
          _disposer(disposer),
          _animations(animations) {}

    void Initialize() override {
        // First() keeps a repeated event from mounting the board again.
        _scenes.OnSceneInitialized().First().Subscribe(_disposer, [this] { _animations.MountBoard().Forget(); });
        // Runs over the live map, so Create must not change the board.
        for (const auto& [cell, tile] : _board.Tiles()) _tilePresenters.Create(*tile);
    }

private:
    IGameBoardModel& _board;
    TilePresenterFactory& _tilePresenters;
    ISceneManagementService& _scenes;
    IDisposer& _disposer;
    IAnimationService& _animations;
};

} // namespace Driftwood
