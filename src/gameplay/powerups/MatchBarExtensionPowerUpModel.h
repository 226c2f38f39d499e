#pragma once

#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/powerups/AbstractPowerUpModel.h"

namespace Driftwood {

/// Gives the match bar a seventh slot for the rest of the level, at once.
class MatchBarExtensionPowerUpModel final : public AbstractPowerUpModel {
public:
    explicit MatchBarExtensionPowerUpModel(const PowerUpCollaborators& collaborators)
        : AbstractPowerUpModel(PowerUpType::MatchBarExtension, AdPlacement::ExtendMatchBar, collaborators) {}

private:
    void PowerUp() override {
        _canExecute.SetValue(false);
        _with.MatchBarModel.Extend();
    }
    void InitializePowerUpSubscriptions() override { _canExecute.SetValue(true); }
};

} // namespace Driftwood
