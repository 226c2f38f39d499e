/*
 * Fills the lives shop and keeps its refill time current. Each card is paired by position with a
 * catalogue package and gets a model of its own. A click on its button buys through that model or,
 * if it can't be bought, opens the coin shop.
 */
#include "economy/shop/panels/ShopEnergyPanelPresenter.h"

#include "economy/energy/IEnergyModel.h"
#include "economy/shop/IIgpCatalogue.h"
#include "economy/shop/cards/ShopEnergyIgpPackageView.h"
#include "economy/shop/panels/ShopPanelView.h"
#include "levelflow/text/Formatter.h"

namespace Driftwood {

ShopEnergyPanelPresenter::ShopEnergyPanelPresenter(IViewPool<ShopEnergyPanelView>& viewPool, IDisposer& disposer,
                                                   const IEnergyModel& energyModel, const IIgpCatalogue& igpCatalogue,
                                                   IIgpModelFactory& igpModelFactory)
    : PanelPresenter(viewPool, disposer),
      _energyModel(energyModel),
      _igpCatalogue(igpCatalogue),
      _igpModelFactory(igpModelFactory) {}

void ShopEnergyPanelPresenter::InitializeView() {
    ShopEnergyPanelView& view = View();
    // The last fraction of a second and a full meter are the same whole second, but not the same text.
    const auto shownAs = [](double seconds) { return std::pair{Formatter::WholeSeconds(seconds), seconds > 0}; };
    // The pair only decides whether the text needs an update. The text itself is made from the
    // model's unrounded seconds.
    _energyModel.SecondsLeftToRefill().Select(shownAs).DistinctUntilChanged().Subscribe(_disposer, [this, &view] {
        view.SetLivesTimeText(Formatter::LivesTimeLeft(_energyModel.SecondsLeftToRefill().Value()));
    });
    view.CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Close(); });

    // Cards and packages must be in the same order. With fewer packages than cards, at() throws.
    for (size_t i = 0; ShopEnergyIgpPackageView * card : view.EnergyPackageViews()) {
        IIgpModel& model = _igpModelFactory.Create(_disposer, _igpCatalogue.EnergyShopPackages().at(i++));
        // The payout needs at least one line, and only the first one is shown.
        card->SetEnergyAmount(model.Data().Payout.front().Amount);
        card->SetCost(model.Cost());
        card->BuyButton().OnButtonClicked().Subscribe(_disposer, [this, &model] { OnBuyClicked(model); });
    }
}

// CanBuy is read at the click, so coins gained while the panel was open count.
void ShopEnergyPanelPresenter::OnBuyClicked(IIgpModel& model) {
    if (model.CanBuy().Value())
        model.Buy();
    else
        Panels().OpenAndReturn<ShopPanelView>();
}

} // namespace Driftwood
