/*
 * Declares the link between the store, which calls the listener side, and the game, which reads
 * the provider side. The callbacks fill the property, the streams and the two pointers that the
 * getters hand out.
 */
#pragma once

#include "economy/iap/IEngineStoreProvider.h"
#include "platform/device/store/IStore.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class ILogger;

class EngineStoreListener final : public Implements<IStoreListener, IEngineStoreProvider> {
public:
    explicit EngineStoreListener(ILogger& logger);

    void OnInitialized(IStoreController& controller, IStoreExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) override;

    const ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
    const Stream<StoreProduct>& OnPurchasePending() const override { return _onPurchasePending; }
    // Shares its name with the store's callback; the one without parameters is the stream to
    // subscribe to.
    const Stream<PurchaseFailedDto>& OnPurchaseFailed() const override { return _onPurchaseFailed; }
    IStoreController* Controller() const override { return _controller; }
    IStoreExtensions* Extensions() const override { return _extensions; }

private:
    ILogger& _logger;
    ReactiveProperty<bool> _initialized;
    Subject<StoreProduct> _onPurchasePending;
    Subject<PurchaseFailedDto> _onPurchaseFailed;
    // Not owned. Both pointers are set together in OnInitialized and stay null if initialisation
    // fails, so check Initialized before using them.
    IStoreController* _controller = nullptr;
    IStoreExtensions* _extensions = nullptr;
};

} // namespace Driftwood
