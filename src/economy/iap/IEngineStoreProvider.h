#pragma once

#include "economy/iap/IIapService.h"

namespace Driftwood {

class IStoreController;
class IStoreExtensions;

/// The store's callbacks as streams.
class IEngineStoreProvider {
public:
    virtual ~IEngineStoreProvider() = default;

    virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
    /// A purchase that stays open in the store, and comes again at the next start, until it is confirmed.
    virtual const Stream<StoreProduct>& OnPurchasePending() const = 0;
    virtual const Stream<PurchaseFailedDto>& OnPurchaseFailed() const = 0;
    /// Both are null until the store is initialised.
    virtual IStoreController* Controller() const = 0;
    virtual IStoreExtensions* Extensions() const = 0;
};

} // namespace Driftwood
