/*
 * Declares the object that ties the HUD's canvases and pause button to the HUD model, the level
 * and the settings panel. Building it only stores references; the wiring starts with Initialize.
 */
#pragma once

#include "gameplay/hud/IGameplayHudModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class GameplayHudView;
class ILevelModel;
class IRewardTargetsService;
class ISettingsPanelPresenter;
class NestedCanvas;

class GameplayHudPresenter final : public Implements<IInitializable> {
public:
    GameplayHudPresenter(GameplayHudView& view, ISettingsPanelPresenter& settingsPanel, const ILevelModel& level,
                         IDisposer& disposer, const IGameplayHudModel& model, IRewardTargetsService& rewardTargets)
        : _view(view),
          _settingsPanel(settingsPanel),
          _level(level),
          _disposer(disposer),
          _model(model),
          _rewardTargets(rewardTargets) {}

    // A second call would subscribe everything twice.
    void Initialize() override;

private:
    NestedCanvas& CanvasOf(HudItemType hudItemType) const;

    GameplayHudView& _view;
    ISettingsPanelPresenter& _settingsPanel;
    const ILevelModel& _level;
    // The subscriptions are tied to it. Their callbacks capture the presenter, so they must end
    // before it is destroyed.
    IDisposer& _disposer;
    const IGameplayHudModel& _model;
    IRewardTargetsService& _rewardTargets;
};

} // namespace Driftwood
