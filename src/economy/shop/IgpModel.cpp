/*
 * Ties a coin-priced package to the player's balance: a subscription keeps the affordability flag
 * current, and Buy checks that flag before it hands payment and payout to the processor as one
 * transaction.
 */
#include "economy/shop/IgpModel.h"

#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/items/IItemCatalog.h"
#include "economy/transactions/ITransactionProcessor.h"

namespace Driftwood {

IgpModel::IgpModel(IDisposer& disposer, const IgpDefinitionData& data, const ICurrenciesPersistence& persistence,
                   ITransactionProcessor& transactionProcessor, const IItemCatalog& itemCatalog)
    : _data(data),
      _transactionProcessor(transactionProcessor),
      _costCurrencyType(itemCatalog.GetItem(data.Payment.Id).Item.CurrencyType) {
    // Equality is enough: at a cost of 100, a balance of 100 allows the purchase and 99 does not.
    persistence.GetCurrency(_costCurrencyType).Subscribe(disposer, [this](int balance) {
        _canBuy.SetValue(balance >= Cost());
    });
}

void IgpModel::Buy() {
    if (!_canBuy.Value()) throw std::logic_error("Trying to buy without cash");
    _transactionProcessor.Process(TransactionData::Igp({_data.Payment}, _data.Payout));
}

} // namespace Driftwood
