/*
 * Keeps one reactive balance per currency, built from the savegame's entries. Adding and
 * subtracting check the amount first and then meet in Change, which reads the balance, applies the
 * signed change and stores the result through SetAmount. An unknown currency throws before a
 * balance is written.
 */
#include "economy/currencies/CurrenciesPersistence.h"

#include "foundation/reactive/ReactiveExtensions.h"
#include "foundation/savegame/CurrenciesSavegame.h"
#include "platform/core/Saturating.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

// Hands the amount back so that the check can sit inside the call. As only positive numbers get
// through, the minus sign in SubtractCurrency can't overflow.
int Positive(int amount) {
    if (amount <= 0) throw std::invalid_argument("Amount has to be greater than zero.");
    return amount;
}

} // namespace

CurrenciesPersistence::CurrenciesPersistence(CurrenciesSavegame& savegame)
    : _softCurrencies(ReactiveExtensions::ToReactivePersistence<CurrencyType>(savegame.Currencies)) {}

const ReadOnlyProperty<int>& CurrenciesPersistence::GetCurrency(CurrencyType currencyType) const {
    RequireEntry(currencyType);
    return _softCurrencies.At(currencyType);
}

void CurrenciesPersistence::AddCurrency(int amount, CurrencyType currencyType) {
    Change(Positive(amount), currencyType);
}

void CurrenciesPersistence::SubtractCurrency(int amount, CurrencyType currencyType) {
    Change(-Positive(amount), currencyType);
}

void CurrenciesPersistence::SetAmount(int amount, CurrencyType currencyType) {
    RequireEntry(currencyType);
    _softCurrencies.At(currencyType).SetValue(amount);
}

void CurrenciesPersistence::RequireEntry(CurrencyType currencyType) const {
    if (!_softCurrencies.Contains(currencyType))
        throw std::out_of_range(fmt::format("The currency {} not implemented.", ToString(currencyType)));
}

void CurrenciesPersistence::Change(int change, CurrencyType currencyType) {
    // A balance of 5 with a change of -8 becomes -3. Near the limits of int the sum stops at the
    // limit instead of wrapping round.
    SetAmount(SaturatingAdd(GetCurrency(currencyType).Value(), change), currencyType);
}

} // namespace Driftwood
