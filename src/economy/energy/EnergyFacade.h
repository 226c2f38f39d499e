/*
 * Joins the reading side of the lives meter and of the discounted stretch, so that a screen needs
 * neither model. It keeps no state of its own and forwards each call, so both models have to
 * outlive it.
 */
#pragma once

#include "economy/energy/IDiscountedEnergyModel.h"
#include "economy/energy/IEnergyModel.h"

namespace Driftwood {

/// What the screens may read of the lives.
class EnergyFacade {
public:
    EnergyFacade(const IEnergyModel& energyModel, const IDiscountedEnergyModel& discountedEnergyModel)
        : _energyModel(energyModel), _discountedEnergyModel(discountedEnergyModel) {}

    const ReadOnlyProperty<double>& SecondsLeftToRefill() const { return _energyModel.SecondsLeftToRefill(); }
    const ReadOnlyProperty<int>& Energy() const { return _energyModel.CurrentAmount(); }
    const ReadOnlyProperty<bool>& DiscountedEnergyActive() const { return _discountedEnergyModel.IsActive(); }
    const ReadOnlyProperty<double>& DiscountedEnergySecondsLeft() const { return _discountedEnergyModel.SecondsLeft(); }
    bool HasEnergy() const { return _energyModel.HasEnergy(); }
    // The price changes when a discounted stretch begins or ends, so ask again after
    // DiscountedEnergyActive changes instead of keeping the reference.
    const ItemDto& LevelEnergyCost() const { return _energyModel.LevelEnergyCost(); }

private:
    const IEnergyModel& _energyModel;
    const IDiscountedEnergyModel& _discountedEnergyModel;
};

} // namespace Driftwood
