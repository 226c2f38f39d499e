/*
 * Reads the coin-priced packages from configuration in list order, resolving cost and payout
 * through the item catalogue. An empty payout fails on its own entry, which points the error at
 * the offending line.
 */
#include "economy/shop/IgpCatalogue.h"

#include "platform/assets/ConfigReader.h"

#include <fmt/format.h>

namespace Driftwood {

IgpCatalogue::IgpCatalogue(const ConfigReader& reader, const IItemCatalog& items) {
    const ConfigReader packages = reader["_energyShopPackages"];
    for (const ConfigReader& entry : packages.Items()) {
        _energyShopPackages.push_back({entry.Get<std::string>("_productName"),
                                       CurrencyItemDto::Read(entry["_cost"], items),
                                       ItemDto::ReadList(entry["_payout"], items)});
        if (_energyShopPackages.back().Payout.empty()) entry["_payout"].Fail("expected at least one line");
    }
    // Checked after the loop against what was read: two packages miss the minimum of 3, three or
    // more pass.
    if (_energyShopPackages.size() < KEnergyShopPackageCount)
        packages.Fail(fmt::format("expected at least {} packages", KEnergyShopPackageCount));
}

} // namespace Driftwood
