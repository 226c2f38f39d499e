#pragma once

#include "economy/shop/IIgpModel.h"
#include "economy/shop/panels/ShopEnergyPanelView.h"
#include "foundation/panels/PanelPresenter.h"

namespace Driftwood {

class IEnergyModel;
class IIgpCatalogue;

/// The lives shop. A package that the player can't afford leads to the coin shop and back.
class ShopEnergyPanelPresenter final : public PanelPresenter<ShopEnergyPanelView> {
public:
    ShopEnergyPanelPresenter(IViewPool<ShopEnergyPanelView>& viewPool, IDisposer& disposer,
                             const IEnergyModel& energyModel, const IIgpCatalogue& igpCatalogue,
                             IIgpModelFactory& igpModelFactory);

private:
    void InitializeView() override;
    void OnBuyClicked(IIgpModel& model);

    const IEnergyModel& _energyModel;
    const IIgpCatalogue& _igpCatalogue;
    IIgpModelFactory& _igpModelFactory;
};

} // namespace Driftwood
