/*
 * Declares the presenters that drive store cards and the factories that make them from a card and
 * its model. All the wiring happens in the constructors, so creating a presenter is enough to
 * bring its card to life. Only the progression offer's factory also takes a disposer, which lets
 * the caller decide how long that card is driven.
 */
#pragma once

#include "economy/shop/IIapPackageModel.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class IIapCatalogue;
class ShopBundleIapPackagePresenter;
class ShopBundleIapPackageView;
class ShopCoinIapPackagePresenter;
class ShopCoinIapPackageView;
class ShopIapPackageView;
class ShopProgressionOfferPresenter;

using IShopCoinIapPackagePresenterFactory =
    IFactory<ShopCoinIapPackagePresenter, ShopCoinIapPackageView&, ICoinIapPackageModel&>;
using IShopBundleIapPackagePresenterFactory =
    IFactory<ShopBundleIapPackagePresenter, ShopBundleIapPackageView&, IBundleIapPackageModel&>;
/// The presenter drives the card until the disposer is disposed or cleared.
using IShopProgressionOfferPresenterFactory =
    IFactory<ShopProgressionOfferPresenter, ShopBundleIapPackageView&, IProgressionOfferModel&, IDisposer&>;

/// What every card does: it shows its picture and its price, buys, and comes and goes with its package.
class ShopIapPackagePresenter {
public:
    virtual ~ShopIapPackagePresenter() = default;

protected:
    // Protected, so that a card is driven through one of the kinds below. It runs before their
    // constructors and touches only what the base view and the base model offer.
    ShopIapPackagePresenter(ShopIapPackageView& view, IIapPackageModel& model, IDisposer& disposer,
                            const IIapCatalogue& iapCatalogue);
};

// Shows the whole payout as one sum of coins, worked out once at construction.
class ShopCoinIapPackagePresenter final : public ShopIapPackagePresenter {
public:
    using Factory = CustomFactory<ShopCoinIapPackagePresenter, IShopCoinIapPackagePresenterFactory>;

    ShopCoinIapPackagePresenter(ShopCoinIapPackageView& view, ICoinIapPackageModel& model, IDisposer& disposer,
                                const IIapCatalogue& iapCatalogue);
};

// Shows a bundle's goods without a countdown.
class ShopBundleIapPackagePresenter final : public ShopIapPackagePresenter {
public:
    using Factory = CustomFactory<ShopBundleIapPackagePresenter, IShopBundleIapPackagePresenterFactory>;

    ShopBundleIapPackagePresenter(ShopBundleIapPackageView& view, IBundleIapPackageModel& model, IDisposer& disposer,
                                  const IItemCatalog& itemCatalog, const IIapCatalogue& iapCatalogue);
};

// Shows the same goods as a bundle, with a countdown that follows the model's remaining seconds.
class ShopProgressionOfferPresenter final : public ShopIapPackagePresenter {
public:
    using Factory = CustomFactory<ShopProgressionOfferPresenter, IShopProgressionOfferPresenterFactory>;

    ShopProgressionOfferPresenter(ShopBundleIapPackageView& view, IProgressionOfferModel& model, IDisposer& disposer,
                                  const IItemCatalog& itemCatalog, const IIapCatalogue& iapCatalogue);
};

} // namespace Driftwood
