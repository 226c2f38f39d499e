/*
 * Connects the HUD to the rest of the game once: it tells the reward service where rewards appear
 * and where coins and energy fly to, opens the settings on a click, and has a presenter made for
 * the coin counter.
 */
#include "levelflow/screens/MainScreenPresenter.h"

#include "economy/rewards/IRewardTargetsService.h"
#include "foundation/panels/IPanelManagementService.h"
#include "levelflow/hud/HudCoinsView.h"
#include "levelflow/hud/HudEnergyView.h"
#include "levelflow/screens/MainScreenView.h"

namespace Driftwood {

class SettingsPanelView;

void MainScreenPresenter::Initialize() {
    _rewardTargets.SetSpawnLocation(_view.RewardsSpawn());
    _rewardTargets.SetTarget(RewardTargetType::Currency, _view.HudCoinsView().IconCenter());
    _rewardTargets.SetTarget(RewardTargetType::Energy, _view.HudEnergyView().EnergyTransform());
    _view.SettingsButton().OnButtonClicked().Subscribe(_disposer, [this] { _panels.Open<SettingsPanelView>(); });
    _hudCoinPresenterFactory.Create(_view.HudCoinsView(), _disposer);
}

} // namespace Driftwood
