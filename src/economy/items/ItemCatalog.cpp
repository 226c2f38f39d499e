/*
 * Loads the items and the two coin prices from the configuration and answers look-ups by id and by
 * kind. Items come first, because price lines are checked against them.
 */
#include "economy/items/ItemCatalog.h"

#include "platform/assets/ConfigReader.h"

#include <fmt/format.h>

namespace Driftwood {

ItemCatalog::ItemCatalog(const ConfigReader& reader) {
    for (const ConfigReader& entry : reader["_itemsCatalog"].Items()) {
        const ItemConfig item{entry.Get<int>("_id"), entry.Get<Item>("_item"), entry.Get<Sprite>("_rewardIcon")};
        if (!_itemsById.TryAdd(item.Id, item)) entry["_id"].Fail("expected an id that no other item has");
        // A second copy, independent of the one by id. Appending keeps the authored order within
        // the kind.
        _itemsByType[item.Item.ItemType].push_back(item);
    }
    _90CoinDto = ReadPrice(reader["_90CoinDto"]);
    _150CoinDto = ReadPrice(reader["_150CoinDto"]);
}

const ItemConfig& ItemCatalog::GetItem(int id) const {
    if (const ItemConfig* item = _itemsById.Find(id)) return *item;
    throw std::out_of_range(fmt::format("Item not found :{}", id));
}

const std::vector<ItemConfig>& ItemCatalog::GetItemsOfType(ItemType itemType) const {
    if (const auto* items = _itemsByType.Find(itemType)) return *items;
    // Also reached for a valid kind that has no items, since only an item creates its list.
    throw std::out_of_range("ItemType not found :" + ToString(itemType));
}

std::vector<ItemDto> ItemCatalog::ReadPrice(const ConfigReader& lines) const {
    std::vector<ItemDto> price;
    // Passes on a catalogue still under construction, which works because reading a line needs
    // only _itemsById. CurrencyItemDto adds no fields, so storing it as ItemDto loses nothing.
    for (const ConfigReader& line : lines.Items()) price.push_back(CurrencyItemDto::Read(line, *this));
    if (price.empty()) lines.Fail("expected at least one line");
    return price;
}

} // namespace Driftwood
