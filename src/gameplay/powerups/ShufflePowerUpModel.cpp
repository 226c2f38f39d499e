/*
 * Waits for the brush's signal, reshuffles the board and then shows it being mounted.
 */
#include "gameplay/powerups/ShufflePowerUpModel.h"

#include "gameplay/board/IGameBoardModel.h"
#include "presentation/animations/IAnimationService.h"

namespace Driftwood {

Task<> ShufflePowerUpModel::Shuffle() {
    co_await AnimateButtonUntilSignal();
    // Must follow the signal, so that the tiles change once the sweeps are over.
    _with.GameBoardModel.ReShuffleBoard();
    co_await _with.AnimationService.MountBoard();
}

} // namespace Driftwood
