#pragma once

#include "gameplay/powerups/AbstractPowerUpModel.h"
#include "gameplay/powerups/IBombPowerUpModel.h"

namespace Driftwood {

class IAnalyticsService;
class ITileModel;

/// Completes one triple: that of the first tile in the match bar, or else of one on the board.
class BombPowerUpModel final : public Implements<AbstractPowerUpModel, IBombPowerUpModel> {
public:
    BombPowerUpModel(const PowerUpCollaborators& collaborators, IAnalyticsService& analyticsService)
        : Implements(PowerUpType::Bomb, AdPlacement::BombPowerUp, collaborators), _analyticsService(analyticsService) {}

    void Revive() override;
    Task<> AsyncPowerUp() override;
    bool CanPick() const override { return !ChoosePicks().empty(); }

private:
    void PowerUp() override { AsyncPowerUp().Forget(); }
    void InitializePowerUpSubscriptions() override;
    ITileModel* ChooseTarget() const;
    std::vector<ITileModel*> ChoosePicks() const;

    IAnalyticsService& _analyticsService;
};

} // namespace Driftwood
