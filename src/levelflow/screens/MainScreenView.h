#pragma once

#include "foundation/buttons/IButton.h"
#include "platform/scene/Component.h"

namespace Driftwood {

class HudCoinsView;
class HudEnergyView;
class QuestHudView;
class StarProgressHudView;

/// The HUD over the map. The main camera draws it, so that it steps back behind a panel together with the map.
class MainScreenView final : public View {
public:
    explicit MainScreenView(Node& node);

    Driftwood::HudEnergyView& HudEnergyView() const { return _hudEnergyView; }
    Driftwood::HudCoinsView& HudCoinsView() const { return _hudCoinsView; }
    Driftwood::StarProgressHudView& StarProgressHudView() const { return _starProgressHudView; }
    Driftwood::QuestHudView& QuestHudView() const { return _questHudView; }
    IButton& SettingsButton() const { return _settingsButton; }
    /// Over the panels, on the UI camera.
    Node& RewardsSpawn() const { return _rewardsSpawn; }

private:
    Node& _safeArea;
    Driftwood::HudEnergyView& _hudEnergyView;
    Driftwood::HudCoinsView& _hudCoinsView;
    IButton& _settingsButton;
    Driftwood::StarProgressHudView& _starProgressHudView;
    Driftwood::QuestHudView& _questHudView;
    Node& _rewardsSpawn;
};

} // namespace Driftwood
