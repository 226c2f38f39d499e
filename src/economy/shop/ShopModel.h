/*
 * Keeps raw pointers to the models that the factories create, arranged by kind, by type and by
 * priority, and never deletes them, so the models must outlive this object. Expanded is handed out
 * as writable: setting it is how a screen switches between the full and the minimized shop, and
 * the resulting choice is stored in the package models, not here.
 */
#pragma once

#include "economy/shop/IShopModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IIapCatalogue;
class IShopConfig;

class ShopModel final : public Implements<IShopModel> {
public:
    ShopModel(const IShopConfig& shopConfig, const IIapCatalogue& catalogue, ICoinIapPackageModelFactory& coinFactory,
              IBundleIapPackageModelFactory& bundleFactory, IProgressionOfferModelFactory& progressionOfferFactory,
              IGenericOfferModelFactory& genericOfferFactory, IDisposer& disposer);

    ReactiveProperty<bool>& Expanded() override { return _expanded; }
    const std::vector<ICoinIapPackageModel*>& CoinIapPackages() const override { return _coinIapPackages; }
    const std::vector<IBundleIapPackageModel*>& BundleIapPackages() const override { return _bundleIapPackages; }
    const std::vector<IProgressionOfferModel*>& ProgressionOfferPackages() const override {
        return _progressionOfferPackages;
    }
    const std::vector<IOfferPackageModel*>& OtherOffers() const override { return _otherOffers; }
    const OrderedMap<IapType, std::vector<IOfferPackageModel*>>& OffersByType() const override { return _offersByType; }

private:
    // Returns the offer under its own type, so the constructor can file it in the typed list in
    // the same step. The body is in the source file, so only code there can instantiate it.
    template <class TOffer>
    TOffer* AddOffer(TOffer& offer);
    void SetupShopItemsVisibility();

    const IShopConfig& _shopConfig;
    ReactiveProperty<bool> _expanded;
    std::vector<ICoinIapPackageModel*> _coinIapPackages;
    std::vector<IBundleIapPackageModel*> _bundleIapPackages;
    std::vector<IProgressionOfferModel*> _progressionOfferPackages;
    std::vector<IOfferPackageModel*> _otherOffers;
    // Highest priority first, across bundles, progression offers and other offers. Coin packages
    // are absent because their own flag decides whether the minimized shop shows them.
    std::vector<IOfferPackageModel*> _offersByPriority;
    OrderedMap<IapType, std::vector<IOfferPackageModel*>> _offersByType;
};

} // namespace Driftwood
