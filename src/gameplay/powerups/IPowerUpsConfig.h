#pragma once

#include "economy/items/ItemDto.h"
#include "gameplay/powerups/PowerUpType.h"
#include "platform/core/OrderedMap.h"

namespace Driftwood {

enum class PowerUpPurchaseType { Ad, Coins, Free };

/// How a power-up is bought once its stock is empty.
struct PowerUpConfig {
    Driftwood::PowerUpType PowerUpType{};
    CurrencyItemDto Payment;
    /// Never empty.
    std::vector<ItemDto> DefaultPayout;
    PowerUpPurchaseType PurchaseType{};
};

class IPowerUpsConfig {
public:
    virtual ~IPowerUpsConfig() = default;

    /// Has all four.
    virtual const OrderedMap<PowerUpType, PowerUpConfig>& PowerUps() const = 0;
};

} // namespace Driftwood
