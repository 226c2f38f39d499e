/*
 * Reads payment and payout lines and checks them against the catalogue, reporting a mistake at the
 * key that holds it.
 */
#include "economy/items/ItemDto.h"

#include "economy/items/IItemCatalog.h"
#include "platform/assets/ConfigReader.h"

#include <climits>

namespace Driftwood {

ItemDto ItemDto::Read(const ConfigReader& line, const IItemCatalog& catalog) {
    const int id = line.Get<int>("_item");
    if (!catalog.Contains(id)) line["_item"].Fail("expected the id of an item of the catalog");
    const bool isCurrency = catalog.GetItem(id).Item.ItemType == ItemType::Currencies;
    // Coins need an amount of at least 1, while other kinds may have 0, so a line with 0 power-ups
    // is accepted.
    return {id, line["_amount"].InRange(isCurrency ? 1 : 0, INT_MAX)};
}

// Keeps the order and any duplicates; a caller that wants each item once must check for that
// itself.
std::vector<ItemDto> ItemDto::ReadList(const ConfigReader& lines, const IItemCatalog& catalog) {
    std::vector<ItemDto> items;
    for (const ConfigReader& line : lines.Items()) items.push_back(Read(line, catalog));
    return items;
}

CurrencyItemDto CurrencyItemDto::Read(const ConfigReader& line, const IItemCatalog& catalog) {
    const ItemDto price = ItemDto::Read(line, catalog);
    if (catalog.GetItem(price.Id).Item.ItemType != ItemType::Currencies) line["_item"].Fail("expected a currency");
    return {price};
}

} // namespace Driftwood
