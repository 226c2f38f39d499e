/*
 * Runs the coin shop. InitializeView spawns the cards from their pools into the list, gives each a
 * presenter and puts the more-offers button after them. The model's Expanded value is the shared
 * state: each opening sets it from the unlock state, the button sets it to true, and the button's
 * own visibility follows it. Opening the shop again doesn't rebuild the cards.
 */
#include "economy/shop/panels/ShopPanelPresenter.h"

#include "economy/shop/IIapOfferUnlockModel.h"
#include "economy/shop/IShopModel.h"
#include "economy/shop/cards/ShopBundleIapPackageView.h"
#include "economy/shop/cards/ShopCoinIapPackageView.h"
#include "economy/shop/panels/ShopMoreOffersButtonView.h"

namespace Driftwood {

ShopPanelPresenter::ShopPanelPresenter(IViewPool<ShopPanelView>& viewPool, IDisposer& disposer,
                                       IViewPool<ShopBundleIapPackageView>& bundlePackageViewPool,
                                       IViewPool<ShopCoinIapPackageView>& coinPackageViewPool, IShopModel& model,
                                       IHudCoinPresenterFactory& hudCoinPresenterFactory,
                                       const IIapOfferUnlockModel& offerUnlockModel,
                                       IShopCoinIapPackagePresenterFactory& coinPresenterFactory,
                                       IShopBundleIapPackagePresenterFactory& bundlePresenterFactory,
                                       IShopProgressionOfferPresenterFactory& offerPresenterFactory)
    : PanelPresenter(viewPool, disposer),
      _bundlePackageViewPool(bundlePackageViewPool),
      _coinPackageViewPool(coinPackageViewPool),
      _model(model),
      _hudCoinPresenterFactory(hudCoinPresenterFactory),
      _offerUnlockModel(offerUnlockModel),
      _coinPresenterFactory(coinPresenterFactory),
      _bundlePresenterFactory(bundlePresenterFactory),
      _offerPresenterFactory(offerPresenterFactory) {}

// The order matters. Expanded settles what the list shows, FitToRoom measures the list with that,
// and only then is it scrolled up and the panel opened.
void ShopPanelPresenter::Open() {
    // Unlocked offers start the list collapsed, even if the player expanded it on the last visit.
    // Without them it starts expanded and has no button.
    _model.Expanded().SetValue(!_offerUnlockModel.AreOffersUnlocked().Value());
    View().FitToRoom();
    View().ScrollToTop();
    PanelPresenter::Open();
}

void ShopPanelPresenter::InitializeView() {
    ShopPanelView& view = View();
    view.CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Close(); });
    _hudCoinPresenterFactory.Create(view.HudCoins(), _disposer);
    AddCards(view.Content());

    ShopMoreOffersButtonView& moreOffers = view.MoreOffersButtonView();
    // The view put the button into this list before there were any cards. Setting its parent again
    // after AddCards puts it below them.
    moreOffers.Transform().SetParent(view.Content(), false);
    moreOffers.Button().OnButtonClicked().Subscribe(_disposer, [this] {
        _model.Expanded().SetValue(true);
        // The list was scrolled down to the button, and what it adds comes first.
        View().ScrollToTop();
    });
    _model.Expanded().Subscribe(_disposer, [&moreOffers](bool expanded) { moreOffers.SetVisible(!expanded); });
}

// The order of the loops is the order in the list: progression offers, bundles, then coins. The
// first two spawn from the same pool, as their cards are of the same type.
void ShopPanelPresenter::AddCards(Node& content) {
    for (IProgressionOfferModel* offer : _model.ProgressionOfferPackages())
        _offerPresenterFactory.Create(_bundlePackageViewPool.Spawn(_disposer, &content), *offer, _disposer);
    for (IBundleIapPackageModel* bundle : _model.BundleIapPackages())
        _bundlePresenterFactory.Create(_bundlePackageViewPool.Spawn(_disposer, &content), *bundle);
    for (ICoinIapPackageModel* coins : _model.CoinIapPackages())
        _coinPresenterFactory.Create(_coinPackageViewPool.Spawn(_disposer, &content), *coins);
}

} // namespace Driftwood
