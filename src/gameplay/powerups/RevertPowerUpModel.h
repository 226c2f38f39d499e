#pragma once

#include "gameplay/powerups/AbstractPowerUpModel.h"

namespace Driftwood {

class ITileModel;

/// Takes the last uncleared tile of the match bar back to the board.
class RevertPowerUpModel final : public AbstractPowerUpModel {
public:
    explicit RevertPowerUpModel(const PowerUpCollaborators& collaborators)
        : AbstractPowerUpModel(PowerUpType::Revert, AdPlacement::RevertPowerUp, collaborators) {}

private:
    void PowerUp() override { Revert().Forget(); }
    void InitializePowerUpSubscriptions() override;
    Task<> Revert();
    ITileModel* LastUnclearedTile() const;
};

} // namespace Driftwood
