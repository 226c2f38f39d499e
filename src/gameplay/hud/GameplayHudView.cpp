/*
 * Builds the node tree of the level's HUD in code. Below one canvas for the main camera lies a
 * safe area with five parts, each on a nested canvas of its own, beside the match bar and the
 * parent of the floating scores. The goal, combo and score views are added to the nodes of their
 * parts. Rewards get a separate canvas outside the safe area.
 */
#include "gameplay/hud/GameplayHudView.h"

#include "foundation/buttons/ReactiveButton.h"
#include "gameplay/combo/ComboMeterHudView.h"
#include "gameplay/goals/LevelGoalHudView.h"
#include "gameplay/matchbar/MatchBarView.h"
#include "gameplay/score/ScoreMeterView.h"
#include "platform/ui/Kit.h"
#include "tutorials/pages/TutorialLayers.h"

namespace Driftwood {

namespace {

// The plank, the score, the goals' x and the pause button's y derive from this point, so they move
// together. The combo keeps its own place.
constexpr Vec2 KPlankCenter{44, -110};
constexpr Place KPlank = Place::Top(KPlankCenter, {640, 176});
constexpr Place KCombo = Place::Top({-410, -126});
// 44 - 6 and -110 + 7 put the score at {38, -103}.
constexpr Place KScore = Place::Top(KPlankCenter + Vec2{-6, 7}, {540, ScoreMeterView::KHeight});
constexpr Place KGoals = Place::Top({KPlankCenter.x, -246});
constexpr Place KPause = Place::Top({452, KPlankCenter.y}, Theme::KRoundButtonSize);

/// The parts are siblings: one that lay inside another could not be lifted over the overlay without it.
NestedCanvas& AddPart(Node& parent, std::string name, const Place& place) {
    // All parts get the same sorting value. GameplayHudPresenter switches for each canvas whether
    // it overrides its sorting.
    return parent.AddChild(std::move(name), place).Add<NestedCanvas>(TutorialLayers::KUnderShade);
}

} // namespace

// Members are initialised in the order the class declares them, so the safe area must be declared
// before the parts, and each canvas before the button or view that is placed on it.
GameplayHudView::GameplayHudView(Node& node, const ITilesConfig& tilesConfig)
    : View(node),
      _safeArea(
          Kit::AddSafeArea(Kit::MakeCanvas(node.AddChild("Hud"), Theme::Layers::KHud, CameraKind::Main).Transform())),
      _topHudCanvas(AddPart(_safeArea, "TopHud", KPlank)),
      _comboCanvas(AddPart(_safeArea, "Combo", KCombo)),
      _scoreCanvas(AddPart(_safeArea, "Score", KScore)),
      _goalCanvas(AddPart(_safeArea, "Goals", KGoals)),
      _settingsCanvas(AddPart(_safeArea, "Settings", KPause)),
      _pauseButton(Kit::AddButton<ReactiveButton>(
          _settingsCanvas.Transform(), "_pauseButton",
          {.Face = Kit::ButtonColor::Blue, .Icon = "icons/pause", .Round = true}, Place::Fill())),
      _goalHudView(_goalCanvas.Transform().Add<LevelGoalHudView>()),
      _comboMeterHudView(_comboCanvas.Transform().Add<Driftwood::ComboMeterHudView>()),
      _scoreMeterView(_scoreCanvas.Transform().Add<Driftwood::ScoreMeterView>()),
      _matchBarView(_safeArea.AddChild("MatchBar").Add<Driftwood::MatchBarView>(tilesConfig)),
      _scoreFloatingParent(_safeArea.AddChild("FloatingScores", Place::Bottom({0, 470}))),
      _rewardSpawn(Kit::MakeCanvas(node.AddChild("Rewards"), Theme::Layers::KRewards).Transform()) {
    Kit::AddImage(_topHudCanvas.Transform(), "ui/plank", Place::Fill());
}

} // namespace Driftwood
