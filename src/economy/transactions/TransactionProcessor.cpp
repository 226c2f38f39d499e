#include "economy/transactions/TransactionProcessor.h"

#include "economy/items/IItemsProcessor.h"
#include "platform/core/Errors.h"

namespace Driftwood {

void TransactionProcessor::Process(const TransactionData& transactionData) {
    _itemsProcessor.ProcessPayout(transactionData.Payout);
    _itemsProcessor.ProcessPayment(transactionData.Payment);
    // The goods have changed hands. A listener that fails must not make the caller believe otherwise.
    RunGuarded([&] { _onTransactionCompleted.Publish(transactionData); });
}

} // namespace Driftwood
