#pragma once

#include "economy/items/Item.h"
#include "platform/reactive/Property.h"

namespace Driftwood {

/// The balances. A currency that the savegame has no entry for throws.
class ICurrenciesPersistence {
public:
    virtual ~ICurrenciesPersistence() = default;

    virtual const ReadOnlyProperty<int>& GetCurrency(CurrencyType currencyType) const = 0;
    /// These two are for the transaction hub. They throw unless the amount is positive; a balance may go negative.
    virtual void AddCurrency(int amount, CurrencyType currencyType) = 0;
    virtual void SubtractCurrency(int amount, CurrencyType currencyType) = 0;
};

class ICheatCurrenciesPersistence : public ICurrenciesPersistence {
public:
    virtual void SetAmount(int amount, CurrencyType currencyType) = 0;
};

} // namespace Driftwood
