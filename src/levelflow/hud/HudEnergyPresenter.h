/*
 * Drives the HUD's lives pill, its countdown and its button. The constructor just stores
 * references; nothing is shown or subscribed until Initialize runs, which should happen once, as a
 * second run would subscribe everything again.
 */
#pragma once

#include "platform/di/Implements.h"

namespace Driftwood {

class EnergyFacade;
class HudEnergyView;
class IDisposer;
class IEnergyConfig;
class IHudEnergyModel;
class IPanelManagementService;

class HudEnergyPresenter final : public Implements<IInitializable> {
public:
    HudEnergyPresenter(HudEnergyView& view, IDisposer& disposer, const EnergyFacade& energy,
                       const IHudEnergyModel& hudEnergy, const IEnergyConfig& config, IPanelManagementService& panels)
        : _view(view), _disposer(disposer), _energy(energy), _hudEnergy(hudEnergy), _config(config), _panels(panels) {}

    void Initialize() override;

private:
    void ShowLives();
    /// Of the discount while that runs, else of the refill.
    double SecondsLeft() const;

    // The subscriptions capture this presenter, so it and all of these must live until the
    // disposer is disposed.
    HudEnergyView& _view;
    IDisposer& _disposer;
    const EnergyFacade& _energy;
    const IHudEnergyModel& _hudEnergy;
    const IEnergyConfig& _config;
    IPanelManagementService& _panels;
};

} // namespace Driftwood
