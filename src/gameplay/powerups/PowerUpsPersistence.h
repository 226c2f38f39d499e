/*
 * Keeps the stock of each power-up as an observable property built over the savegame's inventory.
 * Adding and subtracting both read the current count, work out the new one and write it through
 * SetPowerUpsAmount.
 */
#pragma once

#include "foundation/reactive/ReactiveExtensions.h"
#include "foundation/savegame/PowerUpsSavegame.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "platform/core/Saturating.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class PowerUpsPersistence final : public Implements<IPowerUpsPersistence> {
public:
    explicit PowerUpsPersistence(PowerUpsSavegame& savegame)
        : _inventoryAmount(ReactiveExtensions::ToReactivePersistence<PowerUpType>(savegame.InventoryAmount)) {}

    const ReadOnlyProperty<int>& GetInventoryAmount(PowerUpType type) const override {
        return _inventoryAmount.At(type);
    }
    void AddPowerUps(PowerUpType type, int amount) override {
        // Saturating, so a huge stock stops at the limit of int where a plain sum would overflow.
        SetPowerUpsAmount(type, SaturatingAdd(Count(type), amount));
    }
    // Raising the count to at least 1 first keeps the result from going below zero: 3 becomes 2, 1
    // becomes 0, and 0 stays 0.
    void SubtractPowerUp(PowerUpType type) override { SetPowerUpsAmount(type, std::max(Count(type), 1) - 1); }
    // Stores the amount as given, without a range check.
    void SetPowerUpsAmount(PowerUpType type, int amount) override { _inventoryAmount.At(type).SetValue(amount); }
    OrderedMap<PowerUpType, ReactiveProperty<int>>& InventoryAmount() override { return _inventoryAmount; }

private:
    int Count(PowerUpType type) const { return GetInventoryAmount(type).Value(); }

    OrderedMap<PowerUpType, ReactiveProperty<int>> _inventoryAmount;
};

} // namespace Driftwood
