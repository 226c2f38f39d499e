/*
 * Counts purchases per product in the savegame through reactive properties that are created on
 * first request and then kept, so that readers and AddPurchasedIap work on the same count.
 */
#include "economy/iap/IapPersistence.h"

#include "economy/iap/IIapCatalogue.h"
#include "foundation/savegame/IapSavegame.h"
#include "platform/core/Saturating.h"

namespace Driftwood {

void IapPersistence::AddPurchasedIap(const std::string& storeId) {
    ReactiveProperty<int> count = CountOf(_iapCatalogue.IapsByStoreIdDictionary().At(storeId)->Id);
    // Saturates, so a count at the top of int stays there instead of overflowing.
    count.SetValue(SaturatingAdd(count.Value(), 1));
}

ReactiveProperty<int> IapPersistence::CountOf(int id) {
    if (!_purchasedIapIdToAmount.Contains(id)) {
        OrderedMap<int, int>& saved = _iapSavegame.PurchasedIapIdToAmount;
        // Outlives this call inside the property, hence the copy of `id` and the reference to the
        // savegame's map rather than to a local.
        const auto store = [&saved, id](int count) { saved[id] = count; };
        _purchasedIapIdToAmount.TryAdd(id, ReactivePropertyWrapper<int>{saved.ValueOr(id, 0), store});
    }
    return _purchasedIapIdToAmount.At(id);
}

} // namespace Driftwood
