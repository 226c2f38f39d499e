/*
 * Scripts the power-up tutorials by tying actions to step numbers. Each script empties the stock
 * of its power-up, hands out a gift, limits what the player can touch, and at its last step lifts
 * the limits or just finalizes. Step numbers without an action are left to the pages or to play.
 */
#include "tutorials/scripts/PowerUpTutorials.h"

#include "economy/rewards/IParticlesService.h"
#include "foundation/reactive/ReactiveExtensions.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/powerups/IPowerUpsConfig.h"
#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "presentation/progress/IAnimationProgressModel.h"

namespace Driftwood {

using enum PowerUpType;

void PowerUpTutorialModel::TriggerParticleAnimation(PowerUpType type, size_t count) {
    // The same icon is copied count times and each copy adds 1, so 3 icons add 3 in total. The
    // flag passed to the callback is ignored.
    const RewardAnimationDto icon{_powerUpsConfig.PowerUps().At(type).DefaultPayout.front(),
                                  [this, type](bool) { _inventory.AddPowerUps(type, 1); }};
    _particlesService.AnimateRewardsReceived(std::vector(count, icon)).Forget();
}

void RevertPowerUpTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        _powerUps.Disable(Revert);
        _inventory.SetPowerUpsAmount(Revert, 0);
        // The predicate accepts each tile, so it is simply the last one that stays enabled.
        Tiles().EnableOnlyLastElementWhere([](const ITileModel&) { return true; });
    });
    AtStep(1, [this] {
        State().UnsetOverriding();
        // Comes after the override is lifted, so that the tiles return to their regular state. The
        // hit boxes then go off to keep them from being tapped.
        Tiles().UpdateBlockState();
        Tiles().DisableHitBoxes();
    });
    AtStep(2, [this] {
        // One piece to try out; the other three fly in at the next step.
        _inventory.AddPowerUps(Revert, 1);
        _powerUps.Enable(Revert);
    });
    AtStep(3, [this] {
        TriggerParticleAnimation(Revert, 3);
        Tiles().EnableHitBoxes();
    });
    AtStep(4, [this] { FinalizeTutorial(); });
}

void BombPowerUpTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        _inventory.SetPowerUpsAmount(Bomb, 0);
        State().UnsetOverriding();
        _powerUps.DisableAll();
    });
    // The player is free to play on the tiles during steps 1 to 4, for which nothing is set up
    // here.
    AtStep(5, [this] { Tiles().DisableHitBoxes(); });
    AtStep(6, [this] {
        _inventory.AddPowerUps(Bomb, 1);
        // The other power-ups stay disabled until step 7, so the bomb is the one to try.
        _powerUps.Enable(Bomb);
        State().SetOverriding();
        Tiles().DisableHitBoxes();
    });
    AtStep(7, [this] {
        TriggerParticleAnimation(Bomb, 2);
        _powerUps.EnableAll();
        Tiles().EnableHitBoxes();
    });
    AtStep(8, [this] { FinalizeTutorial(); });
}

void ShufflePowerUpTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        _powerUps.DisableAll();
        _inventory.SetPowerUpsAmount(Shuffle, 0);
        // Must follow DisableAll, which would switch it off again.
        _powerUps.Enable(Shuffle);
        _inventory.AddPowerUps(Shuffle, 1);
        State().UnsetOverriding();
        Tiles().DisableHitBoxes();
        // Using another power-up doesn't count; the filter lets Shuffle alone advance the step.
        AdvanceOnFirst(Level().OnPowerUpUsed().Where([](PowerUpType used) { return used == Shuffle; }));
    });
    // Wait until the board has loaded before the next step gives the tiles back.
    AtStep(1, [this] { AdvanceOnFirst(Animations().BoardLoaded()); });
    AtStep(2, [this] {
        TriggerParticleAnimation(Shuffle, 2);
        Tiles().UpdateBlockState();
        Tiles().EnableHitBoxes();
        _powerUps.EnableAll();
    });
    AtStep(3, [this] { FinalizeTutorial(); });
}

void ExtendMatchBarPowerUpTutorialModel::SetupTutorial() {
    AtStep(0, [this] {
        Tiles().DisableAll();
        _powerUps.DisableAll();
        _powerUps.Enable(MatchBarExtension);
        _inventory.SetPowerUpsAmount(MatchBarExtension, 0);
        // Here the whole gift flies in at the start, so the stock goes from 0 to 2 as the icons
        // land, with no piece added directly.
        TriggerParticleAnimation(MatchBarExtension, 2);
        // The step advances when the bar is reported as extended; a false value is passed over.
        AdvanceOnFirst(ReactiveExtensions::IfTrue(_matchBarModel.MatchBarExtended()));
    });
    AtStep(2, [this] {
        _powerUps.EnableAll();
        Tiles().EnableAll();
        // Finishes in the same step that unlocks the game, unlike the other scripts, which use a
        // step of their own.
        FinalizeTutorial();
    });
}

} // namespace Driftwood
