/*
 * Stands between the transactions and the chest panel, and holds one quest reward at a time.
 * Initialize must run before the first transaction that should be shown.
 */
#pragma once

#include "economy/chest/IRewardPanelModel.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ITransactionProcessor;

class RewardPanelModel final : public Implements<IRewardPanelModel, IInitializable> {
public:
    RewardPanelModel(const ITransactionProcessor& transactionProcessor, IDisposer& disposer)
        : _transactionProcessor(transactionProcessor), _disposer(disposer) {}

    void Initialize() override;

    const Stream<std::vector<ItemDto>>& DisplayReward() const override { return _itemsReceived; }
    bool ShowQuestRewards() override;

private:
    const ITransactionProcessor& _transactionProcessor;
    IDisposer& _disposer;
    Subject<std::vector<ItemDto>> _itemsReceived;
    // The latest quest payout. A newer one replaces it, and showing it doesn't empty it.
    std::vector<ItemDto> _delayedReward;
};

} // namespace Driftwood
