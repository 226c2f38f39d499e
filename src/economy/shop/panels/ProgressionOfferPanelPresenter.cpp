/*
 * Offers the first progression package that can be bought. The close button is wired for as long
 * as the panel's own disposer lasts, while the card is wired anew on each opening and belongs to
 * the transient disposer.
 */
#include "economy/shop/panels/ProgressionOfferPanelPresenter.h"

#include "economy/shop/IShopModel.h"

#include <algorithm>

namespace Driftwood {

ProgressionOfferPanelPresenter::ProgressionOfferPanelPresenter(
    IViewPool<ProgressionOfferPanelView>& viewPool, IDisposer& disposer,
    IShopProgressionOfferPresenterFactory& offerPresenterFactory, const IShopModel& shopModel,
    ITransientDisposer& transientDisposer)
    : PanelPresenter(viewPool, disposer),
      _offerPresenterFactory(offerPresenterFactory),
      _shopModel(shopModel),
      _transientDisposer(transientDisposer) {}

void ProgressionOfferPanelPresenter::Open() {
    const std::vector<IProgressionOfferModel*>& offers = _shopModel.ProgressionOfferPackages();
    const auto running =
        std::ranges::find_if(offers, [](const auto* offer) { return offer->AvailableForPurchase().Value(); });
    if (running == offers.end()) return;

    PanelPresenter::Open();
    // Ends the presenter and the subscriptions of the previous opening first, as they would
    // otherwise pile up.
    _transientDisposer.Clear();
    // An iterator to a pointer, hence the two dereferences.
    _offerPresenterFactory.CreateOwnedBy(_transientDisposer, View().PackageView(), **running, _transientDisposer);
}

void ProgressionOfferPanelPresenter::InitializeView() {
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Close(); });
}

} // namespace Driftwood
