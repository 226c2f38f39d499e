/*
 * Registers the shop: models and presenters for coin packages, bundles and progression offers, and
 * the presenters of the shop panels. Packages and offers are bound through factories, since the
 * shop can hold several of each, while the panels and the shop model are single objects. The views
 * they drive are pooled by RootPrefabInstaller.
 */
#include "app/installers/Installers.h"

#include "app/BindingExtensions.h"
#include "economy/shop/BundleIapPackageModel.h"
#include "economy/shop/CoinIapPackageModel.h"
#include "economy/shop/GenericOfferModel.h"
#include "economy/shop/IapOfferUnlockModel.h"
#include "economy/shop/IgpModel.h"
#include "economy/shop/ProgressionOfferModel.h"
#include "economy/shop/ShopModel.h"
#include "economy/shop/panels/ProgressionOfferPanelPresenter.h"
#include "economy/shop/panels/PurchaseCompletedPanelPresenter.h"
#include "economy/shop/panels/ShopEnergyPanelPresenter.h"
#include "economy/shop/panels/ShopPanelPresenter.h"

namespace Driftwood {

void ShopInstaller::InstallBindings(Container& container) {
    // Binds the nested Factory and not IgpModel, so each product can get a model of its own.
    BindInterfacesAsSingleTo<IgpModel::Factory>(container);
    BindInterfacesAsSingleTo<IapOfferUnlockModel>(container);
    BindInterfacesAsSingleTo<CoinIapPackageModel::Factory>(container);
    BindInterfacesAsSingleTo<ShopCoinIapPackagePresenter::Factory>(container);
    BindInterfacesAsSingleTo<BundleIapPackageModel::Factory>(container);
    BindInterfacesAsSingleTo<ShopBundleIapPackagePresenter::Factory>(container);
    BindInterfacesAsSingleTo<GenericOfferModel::Factory>(container);
    BindInterfacesAsSingleTo<ProgressionOfferModel::Factory>(container);
    BindInterfacesAsSingleTo<ShopProgressionOfferPresenter::Factory>(container);
    // From here on the bindings are single objects, one presenter for each panel and one
    // ShopModel.
    BindInterfacesAsSingleTo<ProgressionOfferPanelPresenter>(container);
    BindInterfacesAsSingleTo<ShopEnergyPanelPresenter>(container);
    BindInterfacesAsSingleTo<ShopModel>(container);
    BindInterfacesAsSingleTo<ShopPanelPresenter>(container);
    BindInterfacesAsSingleTo<PurchaseCompletedPanelPresenter>(container);
}

} // namespace Driftwood
