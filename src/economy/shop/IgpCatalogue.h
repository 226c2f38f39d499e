/*
 * Holds the coin-priced packages in a vector that only the constructor fills, so references into
 * it stay valid for as long as the catalogue lives.
 */
#pragma once

#include "economy/shop/IIgpCatalogue.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IgpCatalogue final : public Implements<IIgpCatalogue> {
public:
    IgpCatalogue(const ConfigReader& reader, const IItemCatalog& items);

    const std::vector<IgpDefinitionData>& EnergyShopPackages() const override { return _energyShopPackages; }

private:
    std::vector<IgpDefinitionData> _energyShopPackages;
};

} // namespace Driftwood
