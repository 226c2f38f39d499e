#pragma once

#include "platform/device/store/StoreProduct.h"
#include "platform/reactive/Property.h"

#include <stdexcept>
#include <vector>

namespace Driftwood {

struct PurchaseFailedDto {
    StoreProduct Product;
    PurchaseFailureReason Reason{};
};

class IapNotInitializedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The game's door to the store. What is bought is granted without the buyer's help, as an IapPurchase transaction.
class IIapService {
public:
    virtual ~IIapService() = default;

    /// Turns true at most once.
    virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
    /// Empty until the store is initialised.
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual const Stream<StoreProduct>& OnPurchaseCompleted() const = 0;
    virtual const Stream<PurchaseFailedDto>& OnPurchaseFailed() const = 0;

    // Until the store is initialised, all of these log an error and throw IapNotInitializedException.
    virtual void RestoreTransactions() = 0;
    virtual StoreProduct GetProductWithId(const std::string& storeId) const = 0;
    virtual void InitiatePurchase(const std::string& storeId) = 0;
    /// The store never delivers a confirmed purchase again, so its goods must be on disk by now.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;

    void InitiatePurchase(const StoreProduct& product) { InitiatePurchase(product.Id); }
    void ConfirmPendingPurchase(const std::string& storeId) { ConfirmPendingPurchase(GetProductWithId(storeId)); }
};

/// The store's price, or the loading text until the store is initialised.
std::string GetPriceString(const IIapService& service, const std::string& storeId);
ReadOnlyProperty<std::string> CreateReactivePriceString(const IIapService& service, const std::string& storeId,
                                                        IDisposer& disposer);

} // namespace Driftwood
