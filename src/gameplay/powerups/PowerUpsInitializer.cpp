/*
 * Pairs each power-up type with its button in the bar and walks the pairs once. Each step creates
 * a presenter for the button and notes its transform as a reward target; the complete set of
 * targets is handed over at the end.
 */
#include "gameplay/powerups/PowerUpsInitializer.h"

#include "economy/rewards/IRewardTargetsService.h"
#include "gameplay/powerups/IPowerUpModel.h"
#include "gameplay/powerups/PowerUpBarView.h"

namespace Driftwood {

void PowerUpsInitializer::Initialize() {
    const OrderedMap<PowerUpType, PowerUpButtonView*> buttons{
        {PowerUpType::Revert, &_view.RevertPowerUpView()},
        {PowerUpType::Shuffle, &_view.ShufflePowerUpView()},
        {PowerUpType::Bomb, &_view.BombPowerUpView()},
        {PowerUpType::MatchBarExtension, &_view.MatchBarExtension()}};
    IRewardTargetsService::PowerUpTargets targets;
    for (const auto& [type, button] : buttons) {
        // The pool needs a model for each of the four types by now, since the lookup is by key.
        _factory.Create(*button, _disposer, *_pool.PowerUps().At(type));
        targets[type] = button->Transform();
    }
    _rewardTargets.SetPowerUpsLocation(std::move(targets));
}

} // namespace Driftwood
