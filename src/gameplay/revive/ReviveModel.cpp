/*
 * Puts a revive offer out as a stream event and keeps its refusal callback. The answer comes back
 * through Revive, which pays and sets the bomb off, or through Refuse, which runs that callback.
 */
#include "gameplay/revive/ReviveModel.h"

#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/items/IItemCatalog.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "gameplay/powerups/IBombPowerUpModel.h"

namespace Driftwood {

bool ReviveModel::CanRevive() const {
    return _revivesPerformed < KRevivePrices.size() && _powerUpModel.CanPick();
}

void ReviveModel::TryMakeOffer(LevelFailReason reason, std::function<void()> onRefused) {
    _onRefused = std::move(onRefused);
    _triggerOfferSubject.Publish(reason);
}

bool ReviveModel::CanAfford() const {
    return Price() <= _currenciesPersistence.GetCurrency(CurrencyType::Coins).Value();
}

void ReviveModel::Revive(bool withAd) {
    TransactionData::Lines payment;
    // Stays empty for a video, yet is still processed. The coin amounts must match KRevivePrices,
    // which Price and CanAfford read.
    if (!withAd) payment = _revivesPerformed == 0 ? _itemCatalog.Coin90Dto() : _itemCatalog.Coin150Dto();
    _transactionProcessor.Process(TransactionData::Revive(std::move(payment)));
    ++_revivesPerformed;
    _powerUpModel.Revive();
}

void ReviveModel::Refuse() {
    if (_onRefused) _onRefused();
}

} // namespace Driftwood
