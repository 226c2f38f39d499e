#pragma once

#include "gameplay/powerups/PowerUpType.h"
#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// The player's stock of power-ups.
class IPowerUpsPersistence {
public:
    virtual ~IPowerUpsPersistence() = default;

    virtual const ReadOnlyProperty<int>& GetInventoryAmount(PowerUpType type) const = 0;
    virtual void AddPowerUps(PowerUpType type, int amount) = 0;
    /// Takes one, and never leaves less than none.
    virtual void SubtractPowerUp(PowerUpType type) = 0;
    virtual void SetPowerUpsAmount(PowerUpType type, int amount) = 0;
    virtual OrderedMap<PowerUpType, ReactiveProperty<int>>& InventoryAmount() = 0;
};

} // namespace Driftwood
