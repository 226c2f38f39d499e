/*
 * Sorts completed transactions by source: a star chest's payout is published at once, a quest's is
 * kept until ShowQuestRewards asks for it.
 */
#include "economy/chest/RewardPanelModel.h"

#include "economy/transactions/ITransactionProcessor.h"

namespace Driftwood {

void RewardPanelModel::Initialize() {
    _transactionProcessor.OnTransactionCompleted().Subscribe(_disposer, [this](const TransactionData& transaction) {
        if (transaction.Source == TransactionSource::StarProgressChestReward)
            _itemsReceived.Publish(transaction.Payout);
        if (transaction.Source == TransactionSource::QuestReward) _delayedReward = transaction.Payout;
    });
}

bool RewardPanelModel::ShowQuestRewards() {
    // A quest that paid out no items counts as no reward.
    if (_delayedReward.empty()) return false;
    _itemsReceived.Publish(_delayedReward);
    return true;
}

} // namespace Driftwood
