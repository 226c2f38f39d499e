/*
 * Turns the payout of a discounted energy item into seconds and hands them to the model, which
 * starts or extends the stretch.
 */
#pragma once

#include "economy/energy/IDiscountedEnergyModel.h"
#include "economy/items/IItemsProcessor.h"
#include "economy/items/Item.h"
#include "platform/di/Implements.h"

#include <stdexcept>

namespace Driftwood {

/// A line grants its item's duration once, whatever its amount.
class DiscountedEnergyProcessor final : public Implements<IProcessor> {
public:
    explicit DiscountedEnergyProcessor(IDiscountedEnergyModel& model) : _model(model) {}

    Driftwood::ItemType ItemType() const override { return ItemType::DiscountedEnergy; }
    void ProcessPayout(const Item& item, int) override { _model.AddSeconds(ToSeconds(item.DiscountedEnergyType)); }
    // A price in this item type throws, because otherwise it would count as paid while nothing was
    // taken.
    void ProcessPayment(const Item&, int) override {
        throw std::logic_error("Discounted Energy can't be used as a payment.");
    }

private:
    IDiscountedEnergyModel& _model;
};

} // namespace Driftwood
