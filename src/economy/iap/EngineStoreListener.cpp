/*
 * Receives the store's callbacks and passes them on to the game through a property and two
 * streams.
 */
#include "economy/iap/EngineStoreListener.h"

#include "foundation/logging/ILogger.h"
#include "platform/core/Errors.h"

#include <fmt/format.h>

namespace Driftwood {

EngineStoreListener::EngineStoreListener(ILogger& logger) : _logger(logger.SetTag("Iaps")) {}

void EngineStoreListener::OnInitialized(IStoreController& controller, IStoreExtensions& extensions) {
    _controller = &controller;
    _extensions = &extensions;
    // Raised last, because a listener may ask for the controller and the extensions at once.
    _initialized.SetValue(true);
}

void EngineStoreListener::OnInitializeFailed(InitializationFailureReason reason) {
    _logger.Error("Iap failed to initialized", "InitializationFailureReason: " + ToString(reason));
}

PurchaseProcessingResult EngineStoreListener::ProcessPurchase(const StoreProduct& product) {
    _onPurchasePending.Publish(product);
    // Publishing doesn't prove that the goods were saved, so the purchase stays open until it is
    // confirmed.
    return PurchaseProcessingResult::Pending;
}

void EngineStoreListener::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason failureReason) {
    using enum PurchaseFailureReason;
    // Relies on these two being the first and last values of the enum. Anything outside throws
    // before it is logged or published.
    if (failureReason < PurchasingUnavailable || failureReason > Unknown)
        throw ArgumentOutOfRange("failureReason", failureReason);
    // Cancelling and a declined payment are ordinary outcomes, so they aren't logged as errors,
    // but listeners still hear of them.
    if (failureReason != UserCancelled && failureReason != PaymentDeclined)
        _logger.Error("Iap purchased failed",
                      fmt::format("Iap Id: {}. Failure Reason: {}", product.Id, ToString(failureReason)));
    _onPurchaseFailed.Publish({product, failureReason});
}

} // namespace Driftwood
