#pragma once

#include "economy/iap/IapDefinitionData.h"
#include "platform/core/OrderedMap.h"

namespace Driftwood {

/// The store products. The look-ups run in catalogue order: coin packages, bundles, progression offers, other offers.
class IIapCatalogue {
public:
    virtual ~IIapCatalogue() = default;

    virtual const OrderedMap<int, const IapDefinitionData*>& IapsById() const = 0;
    virtual const OrderedMap<std::string, const IapDefinitionData*>& IapsByStoreIdDictionary() const = 0;
    /// Only the kinds that occur are keys.
    virtual const OrderedMap<IapType, std::vector<const IapDefinitionData*>>& IapsByIapType() const = 0;

    virtual const std::vector<BundleOfferDefinitionData>& BundleOffers() const = 0;
    virtual const std::vector<CoinIapPackageDefinitionData>& CoinPackages() const = 0;
    virtual const std::vector<ProgressionOfferDefinitionData>& ProgressionOffers() const = 0;
    /// At least one, and all of them the permanent match bar extension.
    virtual const std::vector<IapDefinitionData>& OtherOffers() const = 0;

    /// An empty sprite if the product has none.
    virtual Sprite GetCustomOfferBackground(int id) const = 0;
};

} // namespace Driftwood
