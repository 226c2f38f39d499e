#pragma once

#include "platform/tasks/Task.h"

namespace Driftwood {

/// The bomb's effect, which completes one triple, for those who use it without the button. It costs no stock.
class IBombPowerUpModel {
public:
    virtual ~IBombPowerUpModel() = default;

    /// Starts the effect and lifts the level's fail flag.
    virtual void Revive() = 0;
    /// Ends with the bomb's animation, or at once if it can pick nothing.
    virtual Task<> AsyncPowerUp() = 0;
    /// Whether the effect would find a tile to move or thaw.
    virtual bool CanPick() const = 0;
};

} // namespace Driftwood
