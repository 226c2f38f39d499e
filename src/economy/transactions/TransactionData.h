#pragma once

#include "economy/ads/AdPlacement.h"
#include "economy/items/ItemDto.h"
#include "platform/device/store/StoreProduct.h"

#include <optional>
#include <string>
#include <vector>

namespace Driftwood {

enum class TransactionSource {
    IapPurchase,
    RewardedAd,
    StarProgressChestReward,
    ShopIgpPurchase,
    PowerUpForCoins,
    LevelStart,
    Revive,
    QuestReward,
    QuestResourcesForCoins,
};

std::string ToString(TransactionSource source);

/// What the player pays, what the player gets, and why. Build one with the function for its source.
struct TransactionData {
    using Lines = std::vector<ItemDto>;

    static TransactionData Iap(StoreProduct product, Lines payout);
    static TransactionData RewardedAd(Driftwood::AdPlacement adPlacement, Lines payout);
    static TransactionData StarProgressChestReward(Lines payout);
    static TransactionData Igp(Lines payment, Lines payout);
    static TransactionData PowerUpForCoins(Lines payment, Lines payout);
    static TransactionData LevelStart(Lines payment);
    static TransactionData Revive(Lines payment);
    static TransactionData QuestChestReward(Lines payout);
    /// Pays the price of one resource `amount` times, in a single line.
    static TransactionData QuestResourcesForCoins(ItemDto oneResourcePayment, int amount);

    TransactionSource Source{};
    Lines Payment{};
    Lines Payout{};
    std::optional<StoreProduct> IapProduct{};
    std::optional<Driftwood::AdPlacement> AdPlacement{};
};

} // namespace Driftwood
