#pragma once

#include "economy/transactions/TransactionData.h"
#include "platform/reactive/Stream.h"

namespace Driftwood {

/// The hub that every cost and every reward passes through. It checks no balance: whoever charges does that first.
class ITransactionProcessor {
public:
    virtual ~ITransactionProcessor() = default;

    /// Each transaction once, when both of its sides have been applied.
    virtual const Stream<TransactionData>& OnTransactionCompleted() const = 0;
    /// Applies the payout, then the payment, then publishes. Throws if a line can't be applied.
    virtual void Process(const TransactionData& transactionData) = 0;
};

} // namespace Driftwood
