/*
 * Routes payouts and payments of currency items to the balances: the item names the currency, the
 * amount says how much.
 */
#pragma once

#include "economy/currencies/ICurrenciesPersistence.h"
#include "economy/items/IItemsProcessor.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class CurrenciesProcessor final : public Implements<IProcessor> {
public:
    explicit CurrenciesProcessor(ICurrenciesPersistence& persistence) : _persistence(persistence) {}

    Driftwood::ItemType ItemType() const override { return ItemType::Currencies; }
    void ProcessPayout(const Item& item, int amount) override { _persistence.AddCurrency(amount, item.CurrencyType); }
    // The amount stays positive here, since the persistence applies the minus sign and throws on
    // zero or less.
    void ProcessPayment(const Item& item, int amount) override {
        _persistence.SubtractCurrency(amount, item.CurrencyType);
    }

private:
    ICurrenciesPersistence& _persistence;
};

} // namespace Driftwood
