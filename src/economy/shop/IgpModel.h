/*
 * Offers one package for a price whose currency comes from the payment item. The currency type is
 * looked up once, in the constructor, while affordability follows the balance.
 */
#pragma once

#include "economy/shop/IIgpModel.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class ICurrenciesPersistence;
class ITransactionProcessor;

class IgpModel final : public IIgpModel {
public:
    using Factory = CustomFactory<IgpModel, IIgpModelFactory>;

    IgpModel(IDisposer& disposer, const IgpDefinitionData& data, const ICurrenciesPersistence& persistence,
             ITransactionProcessor& transactionProcessor, const IItemCatalog& itemCatalog);

    const ReadOnlyProperty<bool>& CanBuy() const override { return _canBuy; }
    CurrencyType CostCurrencyType() const override { return _costCurrencyType; }
    int Cost() const override { return _data.Payment.Amount; }
    const IgpDefinitionData& Data() const override { return _data; }
    void Buy() override;

private:
    // A reference, so the definition must outlive the model.
    const IgpDefinitionData& _data;
    ITransactionProcessor& _transactionProcessor;
    CurrencyType _costCurrencyType;
    // Written only by the balance subscription, whose callback captures this model, so the model
    // must live until that subscription ends.
    ReactiveProperty<bool> _canBuy;
};

} // namespace Driftwood
