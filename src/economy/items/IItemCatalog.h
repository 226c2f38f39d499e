#pragma once

#include "economy/items/Item.h"
#include "economy/items/ItemDto.h"
#include "platform/assets/Sprite.h"

#include <vector>

namespace Driftwood {

struct ItemConfig {
    int Id = 0;
    Driftwood::Item Item;
    /// What flies to the HUD, and what shop cards and chests show.
    Sprite RewardIcon;
};

/// Everything that the game can charge or grant. A look-up that finds nothing throws.
class IItemCatalog {
public:
    virtual ~IItemCatalog() = default;

    virtual bool Contains(int id) const = 0;
    virtual const ItemConfig& GetItem(int id) const = 0;
    /// In authored order.
    virtual const std::vector<ItemConfig>& GetItemsOfType(ItemType itemType) const = 0;
    /// The price of a level's first revive, and that of every later one.
    virtual const std::vector<ItemDto>& Coin90Dto() const = 0;
    virtual const std::vector<ItemDto>& Coin150Dto() const = 0;
};

} // namespace Driftwood
