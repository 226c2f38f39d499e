/*
 * Declares the shuffle power-up, which starts its work as a task and does not wait for it.
 */
#pragma once

#include "gameplay/powerups/AbstractPowerUpModel.h"

namespace Driftwood {

/// Deals the kinds of the board's tiles anew.
class ShufflePowerUpModel final : public AbstractPowerUpModel {
public:
    explicit ShufflePowerUpModel(const PowerUpCollaborators& collaborators)
        : AbstractPowerUpModel(PowerUpType::Shuffle, AdPlacement::ShufflePowerUp, collaborators) {}

private:
    void PowerUp() override { Shuffle().Forget(); }
    // Depends on no state of the board, so it is set once and needs no subscription.
    void InitializePowerUpSubscriptions() override { _canExecute.SetValue(true); }
    Task<> Shuffle();
};

} // namespace Driftwood
