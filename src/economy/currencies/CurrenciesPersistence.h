/*
 * Declares the store of currency balances behind two interfaces: the plain one reads and makes
 * positive changes, the cheat one can also set a balance outright.
 */
#pragma once

#include "economy/currencies/ICurrenciesPersistence.h"
#include "platform/core/OrderedMap.h"
#include "platform/di/Implements.h"

namespace Driftwood {

struct CurrenciesSavegame;

class CurrenciesPersistence final : public ICheatCurrenciesPersistence {
public:
    using Interfaces = TypeList<ICurrenciesPersistence, ICheatCurrenciesPersistence>;

    explicit CurrenciesPersistence(CurrenciesSavegame& savegame);

    const ReadOnlyProperty<int>& GetCurrency(CurrencyType currencyType) const override;
    void AddCurrency(int amount, CurrencyType currencyType) override;
    void SubtractCurrency(int amount, CurrencyType currencyType) override;
    // Takes zero and negative amounts too; the sign is checked only when adding or subtracting.
    void SetAmount(int amount, CurrencyType currencyType) override;

private:
    void RequireEntry(CurrencyType currencyType) const;
    void Change(int change, CurrencyType currencyType);

    // GetCurrency returns references into this map, so they must not outlive it.
    OrderedMap<CurrencyType, ReactiveProperty<int>> _softCurrencies;
};

} // namespace Driftwood
