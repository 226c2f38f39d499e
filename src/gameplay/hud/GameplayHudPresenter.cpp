/*
 * Connects the HUD's view with the models around it when Initialize runs. The pause button opens
 * the settings panel, and the flags in the HUD model decide which canvases override their sorting.
 */
#include "gameplay/hud/GameplayHudPresenter.h"

#include "economy/rewards/IRewardTargetsService.h"
#include "gameplay/hud/GameplayHudView.h"
#include "gameplay/level/ILevelModel.h"
#include "levelflow/settings/ISettingsPanelPresenter.h"
#include "platform/ui/Canvas.h"

namespace Driftwood {

void GameplayHudPresenter::Initialize() {
    _rewardTargets.SetSpawnLocation(_view.RewardsSpawn());
    _view.PauseButton().OnButtonClicked().Subscribe(_disposer, [this] {
        // Checked at each tap, so a tap after the level's end does nothing.
        if (!_level.LevelEnded()) _settingsPanel.Open();
    });

    const auto adjustCanvas = [this](const std::pair<HudItemType, bool>& entry) {
        CanvasOf(entry.first).SetOverrideSorting(entry.second);
    };
    // Flags set before this point are applied here, later ones through the subscription below.
    for (const auto& entry : _model.OverrideSorting().Entries()) adjustCanvas(entry);
    _model.OverrideSorting().OnSet().Subscribe(_disposer, adjustCanvas);
}

NestedCanvas& GameplayHudPresenter::CanvasOf(HudItemType hudItemType) const {
    switch (hudItemType) {
    case HudItemType::TopHud: return _view.TopHudCanvas();
    case HudItemType::Combo: return _view.ComboCanvas();
    case HudItemType::Score: return _view.ScoreCanvas();
    case HudItemType::Goal: return _view.GoalCanvas();
    case HudItemType::Pause: return _view.SettingsCanvas();
    }
    // Reached only by a value that names no enumerator.
    throw std::out_of_range("HudItemType not set: " + std::to_string(static_cast<int>(hudItemType)));
}

} // namespace Driftwood
