/*
 * Carries out a transaction by handing first its payout and then its payment to the items
 * processor, and afterwards publishes the same data to the subscribers of the completion stream.
 */
#pragma once

#include "economy/transactions/ITransactionProcessor.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IItemsProcessor;

class TransactionProcessor final : public Implements<ITransactionProcessor> {
public:
    explicit TransactionProcessor(IItemsProcessor& itemsProcessor) : _itemsProcessor(itemsProcessor) {}

    const Stream<TransactionData>& OnTransactionCompleted() const override { return _onTransactionCompleted; }
    void Process(const TransactionData& transactionData) override;

private:
    IItemsProcessor& _itemsProcessor;
    Subject<TransactionData> _onTransactionCompleted;
};

} // namespace Driftwood
