/*
 * Builds the map's HUD on one canvas and the place where rewards appear on another. The counters,
 * the settings button, the star track and the quest button hang in the safe area of the first,
 * drawn by the main camera. The second belongs to the UI camera. The positions of the top row, the
 * track and the quest button come from MainScreenLayout, from which the panels also take the room
 * to keep clear.
 */
#include "levelflow/screens/MainScreenView.h"

#include "foundation/dialogs/DialogSubject.h"
#include "levelflow/hud/HudCoinsView.h"
#include "levelflow/hud/HudEnergyView.h"
#include "levelflow/screens/MainScreenLayout.h"
#include "meta/questpanels/QuestHudView.h"
#include "meta/starprogress/StarProgressHudView.h"
#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

// Returns the canvas's node, so that the caller can hang further nodes on it.
Node& AddCanvas(Node& parent, std::string name, Sorting sorting, CameraKind camera) {
    return Kit::MakeCanvas(parent.AddChild(std::move(name)), sorting, camera).Transform();
}

} // namespace

// The safe area has to be initialized first, as the HUD's parts are created on it in the
// initializer list.
MainScreenView::MainScreenView(Node& node)
    : View(node),
      _safeArea(Kit::AddSafeArea(AddCanvas(node, "Hud", Theme::Layers::KHud, CameraKind::Main))),
      _hudEnergyView(
          _safeArea
              .AddChild("Lives", Place::TopLeft({220, MainScreenLayout::KTopRowY}, Driftwood::HudEnergyView::KSize))
              .Add<Driftwood::HudEnergyView>()),
      _hudCoinsView(
          _safeArea.AddChild("Coins", Place::TopLeft({640, MainScreenLayout::KTopRowY}, Driftwood::HudCoinsView::KSize))
              .Add<Driftwood::HudCoinsView>()),
      _settingsButton(Kit::AddButton<ReactiveButton>(
          _safeArea, "_settingsButton", {.Face = Kit::ButtonColor::Blue, .Icon = "icons/gear", .Round = true},
          Place::TopRight({-90, MainScreenLayout::KTopRowY}, Theme::KRoundButtonSize))),
      _starProgressHudView(
          _safeArea.AddChild("Stars", MainScreenLayout::KStarTrack).Add<Driftwood::StarProgressHudView>()),
      _questHudView(_safeArea.AddChild("Quest", MainScreenLayout::KQuestButton).Add<Driftwood::QuestHudView>()),
      _rewardsSpawn(AddCanvas(node, "Rewards", Theme::Layers::KRewards, CameraKind::Ui)) {
    // The castaway explains the track, and over a panel she would otherwise stand on it.
    _starProgressHudView.Transform().Add<DialogSubject>();
}

} // namespace Driftwood
