/*
 * Owns the items and the prices. The constructor fills them and nothing changes them later, so
 * returned references hold for the catalogue's lifetime.
 */
#pragma once

#include "economy/items/IItemCatalog.h"
#include "platform/core/OrderedMap.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ItemCatalog final : public Implements<IItemCatalog> {
public:
    explicit ItemCatalog(const ConfigReader& reader);

    bool Contains(int id) const override { return _itemsById.Contains(id); }
    const ItemConfig& GetItem(int id) const override;
    const std::vector<ItemConfig>& GetItemsOfType(ItemType itemType) const override;
    const std::vector<ItemDto>& Coin90Dto() const override { return _90CoinDto; }
    const std::vector<ItemDto>& Coin150Dto() const override { return _150CoinDto; }

private:
    // Needs _itemsById to be filled.
    std::vector<ItemDto> ReadPrice(const ConfigReader& lines) const;

    // These two maps hold separate copies of the items, so code that changes one must change the
    // other as well.
    OrderedMap<int, ItemConfig> _itemsById;
    OrderedMap<ItemType, std::vector<ItemConfig>> _itemsByType;
    std::vector<ItemDto> _90CoinDto;
    std::vector<ItemDto> _150CoinDto;
};

} // namespace Driftwood
