/*
 * Declares a shared base for the power-up tutorials and one class for each power-up. The base
 * holds the services and the reward animation, and a derived class supplies its id and, in
 * SetupTutorial, its steps.
 */
#pragma once

#include "tutorials/steps/TutorialModel.h"

/// The tutorials that introduce the power-ups. Each replaces the player's stock of its power-up with a gift.
namespace Driftwood {

class IMatchBarModel;
class IParticlesService;
class IPowerUpsConfig;
class IPowerUpsControlModel;
class IPowerUpsPersistence;
// Declared without its values, which is enough for the signature below; code that names a power-up
// needs the full definition.
enum class PowerUpType;

// Leaves Id and SetupTutorial to the derived classes.
class PowerUpTutorialModel : public TutorialModel {
public:
    PowerUpTutorialModel(IPowerUpsControlModel& powerUps, IPowerUpsPersistence& inventory,
                         const IPowerUpsConfig& powerUpsConfig, IParticlesService& particlesService)
        : _powerUps(powerUps),
          _inventory(inventory),
          _powerUpsConfig(powerUpsConfig),
          _particlesService(particlesService) {}

protected:
    /// Icons fly to the power-up's button, and each adds one to the stock as it lands.
    void TriggerParticleAnimation(PowerUpType type, size_t count);

    // Open to the scripts, which lock power-ups and change the stock themselves.
    IPowerUpsControlModel& _powerUps;
    IPowerUpsPersistence& _inventory;

private:
    // Private, because they serve the reward animation alone.
    const IPowerUpsConfig& _powerUpsConfig;
    IParticlesService& _particlesService;
};

// Runs through steps 0 to 4 and gives one piece to use, then three more.
class RevertPowerUpTutorialModel final : public PowerUpTutorialModel {
public:
    using PowerUpTutorialModel::PowerUpTutorialModel;
    TutorialId Id() const override { return TutorialId::RevertPowerUp; }

private:
    void SetupTutorial() override;
};

// Runs through steps 0 to 8 and gives one piece at step 6, then two more.
class BombPowerUpTutorialModel final : public PowerUpTutorialModel {
public:
    using PowerUpTutorialModel::PowerUpTutorialModel;
    TutorialId Id() const override { return TutorialId::BombPowerUp; }

private:
    void SetupTutorial() override;
};

// Runs through steps 0 to 3 and gives one piece at once, then two more after it was used.
class ShufflePowerUpTutorialModel final : public PowerUpTutorialModel {
public:
    using PowerUpTutorialModel::PowerUpTutorialModel;
    TutorialId Id() const override { return TutorialId::ShufflePowerUp; }

private:
    void SetupTutorial() override;
};

// Runs through steps 0 to 2 and gives two pieces, both by animation.
class ExtendMatchBarPowerUpTutorialModel final : public PowerUpTutorialModel {
public:
    // Not inherited like the other constructors, because this tutorial also needs the match bar to
    // notice the extension.
    ExtendMatchBarPowerUpTutorialModel(IPowerUpsControlModel& powerUps, IPowerUpsPersistence& inventory,
                                       const IPowerUpsConfig& powerUpsConfig, IParticlesService& particlesService,
                                       IMatchBarModel& matchBarModel)
        : PowerUpTutorialModel(powerUps, inventory, powerUpsConfig, particlesService), _matchBarModel(matchBarModel) {}

    TutorialId Id() const override { return TutorialId::ExtendMatchBarPowerUp; }

private:
    void SetupTutorial() override;

    IMatchBarModel& _matchBarModel;
};

} // namespace Driftwood
