/*
 * Routes payouts and payments of lives to the energy model, which needs only the amount and not
 * the item.
 */
#pragma once

#include "economy/energy/IEnergyModel.h"
#include "economy/items/IItemsProcessor.h"
#include "economy/items/Item.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class EnergyProcessor final : public Implements<IProcessor> {
public:
    explicit EnergyProcessor(IEnergyModel& energyModel) : _energyModel(energyModel) {}

    Driftwood::ItemType ItemType() const override { return ItemType::Energy; }
    void ProcessPayout(const Item&, int amount) override { _energyModel.AddEnergy(amount); }
    // Doesn't refuse a payment that is too high: the model takes the lives there are and logs the
    // rest.
    void ProcessPayment(const Item&, int amount) override { _energyModel.RemoveEnergy(amount); }

private:
    IEnergyModel& _energyModel;
};

} // namespace Driftwood
