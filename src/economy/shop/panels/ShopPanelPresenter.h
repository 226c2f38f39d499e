/*
 * Declares the presenter of the coin shop, which fills one list with three kinds of card and
 * switches it between a selection and the full range. Each kind has its own presenter factory.
 */
#pragma once

#include "economy/shop/cards/ShopPackagePresenters.h"
#include "economy/shop/panels/ShopPanelView.h"
#include "foundation/panels/PanelPresenter.h"
#include "levelflow/hud/IHudCoinPresenterFactory.h"

namespace Driftwood {

class IIapOfferUnlockModel;
class IShopModel;

/// The coin shop. It opens on a selection once there are offers, and on everything before that.
class ShopPanelPresenter final : public PanelPresenter<ShopPanelView> {
public:
    ShopPanelPresenter(IViewPool<ShopPanelView>& viewPool, IDisposer& disposer,
                       IViewPool<ShopBundleIapPackageView>& bundlePackageViewPool,
                       IViewPool<ShopCoinIapPackageView>& coinPackageViewPool, IShopModel& model,
                       IHudCoinPresenterFactory& hudCoinPresenterFactory, const IIapOfferUnlockModel& offerUnlockModel,
                       IShopCoinIapPackagePresenterFactory& coinPresenterFactory,
                       IShopBundleIapPackagePresenterFactory& bundlePresenterFactory,
                       IShopProgressionOfferPresenterFactory& offerPresenterFactory);

    // Goes back to the starting selection and to the top of the list each time.
    void Open() override;

private:
    void InitializeView() override;
    // Must run before the more-offers button is placed, which belongs below the cards.
    void AddCards(Node& content);

    IViewPool<ShopBundleIapPackageView>& _bundlePackageViewPool;
    IViewPool<ShopCoinIapPackageView>& _coinPackageViewPool;
    // Not const, because both opening the shop and the more-offers button write its Expanded
    // value.
    IShopModel& _model;
    IHudCoinPresenterFactory& _hudCoinPresenterFactory;
    // Read only in Open, so an unlock while the shop is open shows at the next opening.
    const IIapOfferUnlockModel& _offerUnlockModel;
    IShopCoinIapPackagePresenterFactory& _coinPresenterFactory;
    IShopBundleIapPackagePresenterFactory& _bundlePresenterFactory;
    IShopProgressionOfferPresenterFactory& _offerPresenterFactory;
};

} // namespace Driftwood
