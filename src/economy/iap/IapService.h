/*
 * Gives the game its access to purchases, restores and product data on top of the engine store
 * provider. The initialized state and the failures are passed on from the provider, while the
 * stream of completed purchases is the service's own.
 */
#pragma once

#include "economy/iap/IEngineStoreProvider.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ILogger;
class IPlatformProvider;

class IapService final : public Implements<IIapService> {
public:
    IapService(const IPlatformProvider& platformProvider, const IEngineStoreProvider& storeProvider, ILogger& logger);

    const ReadOnlyProperty<bool>& Initialized() const override { return _storeProvider.Initialized(); }
    // Empty before initialization, which a caller can tell from a store without products only by
    // asking Initialized.
    std::vector<StoreProduct> Products() const override;
    // Fires on confirmation, not when the store reports a purchase as pending.
    const Stream<StoreProduct>& OnPurchaseCompleted() const override { return _onPurchaseCompleted; }
    const Stream<PurchaseFailedDto>& OnPurchaseFailed() const override { return _storeProvider.OnPurchaseFailed(); }
    void RestoreTransactions() override;
    StoreProduct GetProductWithId(const std::string& storeId) const override;
    void InitiatePurchase(const std::string& storeId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

private:
    // Logs and throws IapNotInitializedException. Call it before using Controller() or
    // Extensions() in a method that has no fallback to return.
    void RequireInitialized() const;

    const IPlatformProvider& _platformProvider;
    const IEngineStoreProvider& _storeProvider;
    ILogger& _logger;
    Subject<StoreProduct> _onPurchaseCompleted;
};

} // namespace Driftwood
