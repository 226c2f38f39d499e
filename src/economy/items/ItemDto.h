#pragma once

#include <vector>

namespace Driftwood {

class ConfigReader;
class IItemCatalog;

/// One line of a payment or a payout. In a configuration it is {"_item": id, "_amount": amount}.
struct ItemDto {
    /// Refuses an item that the catalog lacks, and an amount that a transaction would refuse.
    static ItemDto Read(const ConfigReader& line, const IItemCatalog& catalog);
    static std::vector<ItemDto> ReadList(const ConfigReader& lines, const IItemCatalog& catalog);

    bool operator==(const ItemDto&) const = default;

    int Id = 0;
    int Amount = 0;
};

/// A line whose item is a currency: a price.
struct CurrencyItemDto : ItemDto {
    static CurrencyItemDto Read(const ConfigReader& line, const IItemCatalog& catalog);
};

} // namespace Driftwood
