#pragma once

#include "economy/shop/cards/ShopPackagePresenters.h"
#include "economy/shop/panels/ProgressionOfferPanelView.h"
#include "foundation/panels/PanelPresenter.h"

namespace Driftwood {

class IShopModel;

/// Shows the first one-day offer that can be bought. With none, the panel stays closed.
class ProgressionOfferPanelPresenter final : public PanelPresenter<ProgressionOfferPanelView> {
public:
    ProgressionOfferPanelPresenter(IViewPool<ProgressionOfferPanelView>& viewPool, IDisposer& disposer,
                                   IShopProgressionOfferPresenterFactory& offerPresenterFactory,
                                   const IShopModel& shopModel, ITransientDisposer& transientDisposer);

    void Open() override;

private:
    void InitializeView() override;

    IShopProgressionOfferPresenterFactory& _offerPresenterFactory;
    const IShopModel& _shopModel;
    ITransientDisposer& _transientDisposer;
};

} // namespace Driftwood
