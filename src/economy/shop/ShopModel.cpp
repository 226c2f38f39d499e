/*
 * Creates a model for each catalogue entry and decides which of them the shop shows. AddOffer
 * files every offer by priority and by type, and one chooser then runs on changes to the expanded
 * flag or to an offer's availability. The chooser writes only the shop's choice; each model
 * combines that with its own availability.
 */
#include "economy/shop/ShopModel.h"

#include "economy/iap/IIapCatalogue.h"
#include "economy/shop/IShopConfig.h"

#include <algorithm>

namespace Driftwood {

template <class TOffer>
TOffer* ShopModel::AddOffer(TOffer& offer) {
    // Keeps the list in descending order, with ties in order of arrival: into 5, 3, 3 a new 4 goes
    // after the 5, and a new 3 goes to the end.
    const auto firstLower =
        std::ranges::upper_bound(_offersByPriority, offer.Priority(), std::greater{}, &IOfferPackageModel::Priority);
    _offersByPriority.insert(firstLower, &offer);
    _offersByType[offer.BaseDefinition().IapType].push_back(&offer);
    return &offer;
}

ShopModel::ShopModel(const IShopConfig& shopConfig, const IIapCatalogue& catalogue,
                     ICoinIapPackageModelFactory& coinFactory, IBundleIapPackageModelFactory& bundleFactory,
                     IProgressionOfferModelFactory& progressionOfferFactory,
                     IGenericOfferModelFactory& genericOfferFactory, IDisposer& disposer)
    : _shopConfig(shopConfig) {
    for (const auto& coins : catalogue.CoinPackages()) _coinIapPackages.push_back(&coinFactory.Create(coins));
    for (const auto& bundle : catalogue.BundleOffers())
        _bundleIapPackages.push_back(AddOffer(bundleFactory.Create(bundle)));
    for (const auto& offer : catalogue.ProgressionOffers())
        _progressionOfferPackages.push_back(AddOffer(progressionOfferFactory.Create(offer)));
    for (const auto& offer : catalogue.OtherOffers())
        _otherOffers.push_back(AddOffer(genericOfferFactory.Create(offer)));

    const auto choose = [this] { SetupShopItemsVisibility(); };
    // Subscribed only after all packages are in their lists, so a choice made during subscription
    // already ranks the full set.
    _expanded.Subscribe(disposer, choose);
    for (IOfferPackageModel* offer : _offersByPriority)
        offer->AvailableForPurchase().Changes().Subscribe(disposer, choose);
}

void ShopModel::SetupShopItemsVisibility() {
    const bool expanded = _expanded.Value();
    for (ICoinIapPackageModel* coins : _coinIapPackages)
        coins->SetVisibleInShop(expanded || coins->Definition().VisibleInMinimizedShop);

    int rank = 0;
    for (IOfferPackageModel* offer : _offersByPriority) {
        // An unavailable offer uses up no rank: with a limit of 2 and availability yes, no, yes,
        // yes, the first and third are chosen and the fourth is not. The skipped offer keeps its
        // old choice, which has no effect until it becomes available, and that change runs the
        // chooser again.
        if (!offer->AvailableForPurchase().Value()) continue;
        offer->SetVisibleInShop(expanded || rank < _shopConfig.OffersAmountInMinimizedView());
        ++rank;
    }
}

} // namespace Driftwood
