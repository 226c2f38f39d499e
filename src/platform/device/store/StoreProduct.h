#pragma once

#include "platform/core/EnumNames.h"

#include <string>

namespace Driftwood {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product as the store describes it.
struct StoreProduct {
    /// The id that the game registered it under.
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    std::string LocalizedPriceString;
    /// Names one purchase, however often that is delivered. Empty unless the product comes with a purchase.
    std::string TransactionId;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

inline std::string ToString(PurchaseFailureReason reason) {
    return NameOf(reason, {"PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable", "SignatureInvalid",
                           "UserCancelled", "PaymentDeclined", "DuplicateTransaction", "Unknown"});
}

} // namespace Driftwood
