#pragma once

#include "economy/items/ItemDto.h"
#include "economy/shop/panels/PurchaseCompletedPanelView.h"
#include "foundation/panels/PanelPresenter.h"

#include <deque>

namespace Driftwood {

class IParticlesService;
class ITransactionProcessor;

/// Confirms store purchases one after the other. Their items have been granted already; closing lets them fly.
class PurchaseCompletedPanelPresenter final : public PanelPresenter<PurchaseCompletedPanelView> {
public:
    PurchaseCompletedPanelPresenter(IViewPool<PurchaseCompletedPanelView>& viewPool, IDisposer& disposer,
                                    const ITransactionProcessor& transactionProcessor,
                                    IParticlesService& particlesService);

    void Initialize() override;

private:
    void InitializeView() override;
    Task<> ShowPurchaseConfirmations();

    const ITransactionProcessor& _transactionProcessor;
    IParticlesService& _particlesService;
    /// The first payout is the one being confirmed.
    std::deque<std::vector<ItemDto>> _queue;
};

} // namespace Driftwood
