/*
 * Applies lines of the power-up kind to the stored power-ups, relying on the item's PowerUpType,
 * which Item::Read fills for that kind.
 */
#pragma once

#include "economy/items/IItemsProcessor.h"
#include "economy/items/Item.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class PowerUpsProcessor final : public Implements<IProcessor> {
public:
    explicit PowerUpsProcessor(IPowerUpsPersistence& persistence) : _persistence(persistence) {}

    Driftwood::ItemType ItemType() const override { return ItemType::PowerUps; }
    void ProcessPayout(const Item& item, int amount) override { _persistence.AddPowerUps(item.PowerUpType, amount); }
    void ProcessPayment(const Item& item, int amount) override {
        // Takes them one by one: an amount of 3 makes three calls, and 0 makes none.
        for (int i = 0; i < amount; ++i) _persistence.SubtractPowerUp(item.PowerUpType);
    }

private:
    IPowerUpsPersistence& _persistence;
};

} // namespace Driftwood
