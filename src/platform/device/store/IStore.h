#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/device/store/StoreProduct.h"
#include "platform/reactive/Subscription.h"

#include <functional>
#include <vector>

namespace Driftwood {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

inline std::string ToString(InitializationFailureReason reason) {
    return NameOf(reason, {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"});
}

enum class PurchaseProcessingResult {
    Complete,
    /// The store keeps the purchase, and delivers it again at every start until it is confirmed.
    Pending,
};

/// The products that the game wants to sell.
struct ConfigurationBuilder {
    void AddProduct(const std::string& id, ProductType type) { Products[id] = type; }

    OrderedMap<std::string, ProductType> Products;
};

/// A store that is ready. It never answers within the call that asks.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

/// What only the phones' stores can do.
class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;

    /// Delivers what the player owns for good once more, then says whether that worked.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) = 0;
};

/// The device's store. It refuses to sell a product while an earlier purchase of it is pending.
class IStore {
public:
    virtual ~IStore() = default;

    /// The listener later hears either that the store is ready or that it failed. It takes the place of any earlier
    /// one, and is called for as long as the result is kept.
    virtual Subscription Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) = 0;
};

} // namespace Driftwood
