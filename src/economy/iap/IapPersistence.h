/*
 * Joins the savegame's purchase counts with the catalogue: purchases arrive by store id, while
 * counts are kept and read by product id.
 */
#pragma once

#include "economy/iap/IIapPersistence.h"
#include "platform/core/OrderedMap.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IIapCatalogue;
struct IapSavegame;

class IapPersistence final : public Implements<IIapPersistence> {
public:
    IapPersistence(IapSavegame& iapSavegame, const IIapCatalogue& iapCatalogue)
        : _iapSavegame(iapSavegame), _iapCatalogue(iapCatalogue) {}

    void AddPurchasedIap(const std::string& storeId) override;
    ReadOnlyProperty<int> GetPurchasedAmount(int id) override { return CountOf(id); }

private:
    ReactiveProperty<int> CountOf(int id);

    // Must outlive this object and its properties, which write their new values back into it.
    IapSavegame& _iapSavegame;
    const IIapCatalogue& _iapCatalogue;
    OrderedMap<int, ReactiveProperty<int>> _purchasedIapIdToAmount;
};

} // namespace Driftwood
