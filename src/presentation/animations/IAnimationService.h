#pragma once

#include "platform/reactive/Stream.h"
#include "platform/tween/Tween.h"

namespace Driftwood {

class ITileModel;

/// The one place that moves tile views. Models change first, within the call, and the views follow.
/// Everything here registers with the progress trackers, so the level is not decided before it has ended.
class IAnimationService {
public:
    virtual ~IAnimationService() = default;

    /// Moves the tile in the models and flies it to its slot. What that clears or thaws plays once those tiles rest.
    virtual Task<> MoveTileToMatchBar(ITileModel& model) = 0;
    /// For a tile that is back on the board in the models already.
    virtual Task<> MoveTileToBoard(ITileModel& model) = 0;
    virtual Task<> UpdateTileMatchBarPosition(ITileModel& model) = 0;
    /// Every board tile flies in from above, dressed as it is now.
    virtual Task<> MountBoard() = 0;
    /// One third of the board, from the top down, flies off to a side. To be put into another sequence.
    virtual Sequence StartClearingBoardAnimation(int step) = 0;
    virtual Task<> ShakeBoard() = 0;
    /// Thaws these tiles and brings those on the board to the bar. Tiles that are cleared by now are passed over.
    virtual Task<> AnimateBombPowerUp(std::vector<ITileModel*> tiles) = 0;

    /// A power-up button's animation publishes here at the moment when the board is to react.
    virtual Subject<>& PowerUpAnimationFinishedSubject() = 0;
    /// Goes on inside the next such publication.
    virtual Task<> WaitPowerUpAnimation() = 0;
};

} // namespace Driftwood
