/*
 * Guards access to the store's controller: calls that need a running store throw until it has
 * initialized, while Products and the price strings fall back to an empty list and the loading
 * text. A purchase started here gives no result to its caller; it ends when ConfirmPendingPurchase
 * passes it to the store and publishes it.
 */
#include "economy/iap/IapService.h"

#include "foundation/localization/ScriptLocalization.h"
#include "foundation/logging/ILogger.h"
#include "foundation/providers/IPlatformProvider.h"
#include "platform/device/store/IStore.h"

namespace Driftwood {

IapService::IapService(const IPlatformProvider& platformProvider, const IEngineStoreProvider& storeProvider,
                       ILogger& logger)
    : _platformProvider(platformProvider), _storeProvider(storeProvider), _logger(logger.SetTag("Iaps")) {}

std::vector<StoreProduct> IapService::Products() const {
    if (!Initialized().Value()) return {};
    return _storeProvider.Controller()->Products();
}

void IapService::RestoreTransactions() {
    RequireInitialized();
    // Comes after the initialization check, so an early call throws on every platform. Otherwise
    // the call does nothing off mobile.
    if (!_platformProvider.IsMobile()) return;
    // The callback captures `this`, so the service must still exist when the store answers.
    _storeProvider.Extensions()->RestoreTransactions([this](bool success) {
        if (!success) _logger.Error("Restore transactions failed.");
    });
}

StoreProduct IapService::GetProductWithId(const std::string& storeId) const {
    RequireInitialized();
    // Compares with the id that the catalogue calls StoreId, not with the product's
    // StoreSpecificId. The caller gets a copy.
    for (const StoreProduct& product : _storeProvider.Controller()->Products())
        if (product.Id == storeId) return product;
    throw std::out_of_range("The store has no product " + storeId);
}

void IapService::InitiatePurchase(const std::string& storeId) {
    RequireInitialized();
    _storeProvider.Controller()->InitiatePurchase(storeId);
}

void IapService::ConfirmPendingPurchase(const StoreProduct& product) {
    RequireInitialized();
    _storeProvider.Controller()->ConfirmPendingPurchase(product);
    // Comes after the controller's call, so if that throws, subscribers hear of no completed
    // purchase.
    _onPurchaseCompleted.Publish(product);
}

void IapService::RequireInitialized() const {
    if (Initialized().Value()) return;
    constexpr const char* KMessage = "Iap not initialized yet";
    _logger.Error(KMessage);
    throw IapNotInitializedException(KMessage);
}

std::string GetPriceString(const IIapService& service, const std::string& storeId) {
    // Asked first because GetProductWithId throws before initialization. Afterwards an unknown
    // store id still throws.
    if (!service.Initialized().Value()) return ScriptLocalization::loading();
    return service.GetProductWithId(storeId).LocalizedPriceString;
}

ReadOnlyProperty<std::string> CreateReactivePriceString(const IIapService& service, const std::string& storeId,
                                                        IDisposer& disposer) {
    // Copies `storeId`, since the caller's string may be gone when the store gets ready. The
    // service is held by reference and must outlive the property's updates.
    const auto price = [&service, storeId](bool) { return GetPriceString(service, storeId); };
    return ToProperty(service.Initialized().Select(price), disposer);
}

} // namespace Driftwood
