#pragma once

#include "foundation/buttons/IButton.h"
#include "platform/scene/Component.h"

namespace Driftwood {

class ComboMeterHudView;
class ITilesConfig;
class LevelGoalHudView;
class MatchBarView;
class NestedCanvas;
class ScoreMeterView;

/// The HUD of a level. The main camera draws it, so that it steps back behind a panel together with the board.
///
/// A part whose canvas overrides the sorting lies under a tutorial's overlay; the rest lies over it.
class GameplayHudView final : public View {
public:
    GameplayHudView(Node& node, const ITilesConfig& tilesConfig);

    IButton& PauseButton() const { return _pauseButton; }
    /// On the match bar's upper edge.
    Node& ScoreFloatingParent() const { return _scoreFloatingParent; }
    /// Over the panels, on the UI camera.
    Node& RewardsSpawn() const { return _rewardSpawn; }

    NestedCanvas& TopHudCanvas() const { return _topHudCanvas; }
    NestedCanvas& ComboCanvas() const { return _comboCanvas; }
    NestedCanvas& ScoreCanvas() const { return _scoreCanvas; }
    NestedCanvas& GoalCanvas() const { return _goalCanvas; }
    NestedCanvas& SettingsCanvas() const { return _settingsCanvas; }

    LevelGoalHudView& GoalHudView() const { return _goalHudView; }
    Driftwood::ComboMeterHudView& ComboMeterHudView() const { return _comboMeterHudView; }
    Driftwood::ScoreMeterView& ScoreMeterView() const { return _scoreMeterView; }
    Driftwood::MatchBarView& MatchBarView() const { return _matchBarView; }

private:
    Node& _safeArea;
    NestedCanvas& _topHudCanvas;
    NestedCanvas& _comboCanvas;
    NestedCanvas& _scoreCanvas;
    NestedCanvas& _goalCanvas;
    NestedCanvas& _settingsCanvas;
    IButton& _pauseButton;
    LevelGoalHudView& _goalHudView;
    Driftwood::ComboMeterHudView& _comboMeterHudView;
    Driftwood::ScoreMeterView& _scoreMeterView;
    Driftwood::MatchBarView& _matchBarView;
    Node& _scoreFloatingParent;
    Node& _rewardSpawn;
};

} // namespace Driftwood
