#pragma once

#include "economy/shop/IIapPackageModel.h"
#include "platform/core/OrderedMap.h"

#include <vector>

namespace Driftwood {

/// A model for every store product, in catalogue order, and the choice of those that the shop shows.
class IShopModel {
public:
    virtual ~IShopModel() = default;

    /// Whether every available package is visible, or only the flagged coin packages and the best offers.
    virtual ReactiveProperty<bool>& Expanded() = 0;
    virtual const std::vector<ICoinIapPackageModel*>& CoinIapPackages() const = 0;
    virtual const std::vector<IBundleIapPackageModel*>& BundleIapPackages() const = 0;
    virtual const std::vector<IProgressionOfferModel*>& ProgressionOfferPackages() const = 0;
    virtual const std::vector<IOfferPackageModel*>& OtherOffers() const = 0;
    /// Only the kinds that occur are keys; the permanent match bar extension always does.
    virtual const OrderedMap<IapType, std::vector<IOfferPackageModel*>>& OffersByType() const = 0;
};

} // namespace Driftwood
