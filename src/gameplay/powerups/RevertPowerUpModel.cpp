/*
 * Decides when a revert is possible and carries it out. Both rest on LastUnclearedTile, which is
 * asked again after the wait for the animation because the bar can change meanwhile.
 */
#include "gameplay/powerups/RevertPowerUpModel.h"

#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/tiles/ITileModel.h"
#include "presentation/animations/IAnimationService.h"

namespace Driftwood {

void RevertPowerUpModel::InitializePowerUpSubscriptions() {
    const auto update = [this] { _canExecute.SetValue(LastUnclearedTile() != nullptr); };
    _with.MatchBarModel.OnMatchBarUpdated().Subscribe(_with.Disposer, update);
    // The subscription covers later updates, so the starting state is worked out here.
    update();
}

Task<> RevertPowerUpModel::Revert() {
    ITileModel* tile = LastUnclearedTile();
    if (!tile) co_return;
    co_await AnimateButtonUntilSignal();

    // A tap may have completed the tile's triple while the watch was winding.
    if (tile->Cleared()) tile = LastUnclearedTile();
    if (!tile) co_return;
    // The model moves first, and the visible flight follows.
    tile->MoveToGameBoard();
    co_await _with.AnimationService.MoveTileToBoard(*tile);
}

ITileModel* RevertPowerUpModel::LastUnclearedTile() const {
    ITileModel* last = nullptr;
    // Runs through to the end and keeps the latest match: with the third of three tiles cleared,
    // the second is returned. An empty or fully cleared bar gives null.
    for (ITileModel* tile : _with.MatchBarModel.Tiles())
        if (!tile->Cleared()) last = tile;
    return last;
}

} // namespace Driftwood
