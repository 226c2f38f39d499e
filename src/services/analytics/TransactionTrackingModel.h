/*
 * Forwards each completed transaction from the processor's stream to the analytics service, from
 * the call to Initialize until the disposer ends the subscription.
 */
#pragma once

#include "economy/transactions/ITransactionProcessor.h"
#include "platform/di/Implements.h"
#include "services/analytics/IAnalyticsService.h"

namespace Driftwood {

class TransactionTrackingModel final : public Implements<IInitializable> {
public:
    TransactionTrackingModel(ITransactionProcessor& transactionProcessor, IAnalyticsService& analyticsService,
                             IDisposer& disposer)
        : _transactionProcessor(transactionProcessor), _analyticsService(analyticsService), _disposer(disposer) {}

    void Initialize() override {
        // The handler captures this, so the disposer must end the subscription before this object
        // is destroyed.
        _transactionProcessor.OnTransactionCompleted().Subscribe(
            _disposer, [this](const TransactionData& transaction) { _analyticsService.TrackTransaction(transaction); });
    }

private:
    ITransactionProcessor& _transactionProcessor;
    IAnalyticsService& _analyticsService;
    IDisposer& _disposer;
};

} // namespace Driftwood
