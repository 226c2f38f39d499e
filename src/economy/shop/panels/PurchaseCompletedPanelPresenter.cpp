/*
 * Confirms store purchases one at a time. The transaction stream fills a queue, and a single
 * coroutine empties it: it opens the panel, waits for it to close, lets the rewards fly and goes
 * on to the next payout.
 */
#include "economy/shop/panels/PurchaseCompletedPanelPresenter.h"

#include "economy/rewards/IParticlesService.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

PurchaseCompletedPanelPresenter::PurchaseCompletedPanelPresenter(IViewPool<PurchaseCompletedPanelView>& viewPool,
                                                                 IDisposer& disposer,
                                                                 const ITransactionProcessor& transactionProcessor,
                                                                 IParticlesService& particlesService)
    : PanelPresenter(viewPool, disposer),
      _transactionProcessor(transactionProcessor),
      _particlesService(particlesService) {}

void PurchaseCompletedPanelPresenter::Initialize() {
    _transactionProcessor.OnTransactionCompleted().Subscribe(_disposer, [this](const TransactionData& transaction) {
        if (transaction.Source != TransactionSource::IapPurchase) return;
        _queue.push_back(transaction.Payout);
        // A size of 1 means the queue was empty and no loop is running. A second purchase makes it
        // 2 and is left to the running loop.
        if (_queue.size() == 1) ShowPurchaseConfirmations().Forget();
    });
}

// Either button just closes the panel, and that is what the loop waits for.
void PurchaseCompletedPanelPresenter::InitializeView() {
    View()
        .CloseButton()
        .OnButtonClicked()
        .Merge(View().ContinueButton().OnButtonClicked())
        .Subscribe(_disposer, [this] { Close(); });
}

Task<> PurchaseCompletedPanelPresenter::ShowPurchaseConfirmations() {
    // The payout is popped only after its round is over. Popped earlier, it could leave the queue
    // empty, and a new purchase would start a second loop.
    for (; !_queue.empty(); _queue.pop_front()) {
        Panels().CloseAllPanelsAndOpen<PurchaseCompletedPanelView>();
        co_await NextValue(ForType<PurchaseCompletedPanelView>(Panels().OnBeforeClose()).AsUnit());
        _particlesService.AnimatePurchaseRewards(_queue.front()).Forget();
        // A panel that was waiting to return is on its way in by now, and could not be closed for the next purchase.
        co_await WaitUntil([this] { return !IsAnimating() && (_queue.size() == 1 || !Blocker().IsBlocked()); });
    }
}

} // namespace Driftwood
