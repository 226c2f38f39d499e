#pragma once

#include "platform/reactive/Property.h"

#include <string>

namespace Driftwood {

/// How often each store product has been bought.
class IIapPersistence {
public:
    virtual ~IIapPersistence() = default;

    /// Throws if the catalogue has no such product.
    virtual void AddPurchasedIap(const std::string& storeId) = 0;
    /// By catalogue id.
    virtual ReadOnlyProperty<int> GetPurchasedAmount(int id) = 0;
};

} // namespace Driftwood
