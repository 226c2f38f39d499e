#pragma once

#include "economy/items/ItemDto.h"

#include <string>
#include <vector>

namespace Driftwood {

/// A package that is bought with coins.
struct IgpDefinitionData {
    std::string ProductName;
    CurrencyItemDto Payment;
    /// Never empty.
    std::vector<ItemDto> Payout;
};

class IIgpCatalogue {
public:
    /// What the lives shop has room for.
    static constexpr size_t KEnergyShopPackageCount = 3;

    virtual ~IIgpCatalogue() = default;

    /// At least KEnergyShopPackageCount.
    virtual const std::vector<IgpDefinitionData>& EnergyShopPackages() const = 0;
};

} // namespace Driftwood
