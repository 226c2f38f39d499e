/*
 * Builds the records that say what a player pays, what the player gets and why. A factory fills
 * just the fields its source needs and leaves the others empty. Lists arrive by value and are
 * moved into the record.
 */
#include "economy/transactions/TransactionData.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Saturating.h"

namespace Driftwood {

std::string ToString(TransactionSource source) {
    // The names stand in the order of the enumerators, so a source added to the enum needs its
    // name at the same place here.
    return NameOf(source, {"IapPurchase", "RewardedAd", "StarProgressChestReward", "ShopIgpPurchase", "PowerUpForCoins",
                           "LevelStart", "Revive", "QuestReward", "QuestResourcesForCoins"});
}

TransactionData TransactionData::Iap(StoreProduct product, Lines payout) {
    return {.Source = TransactionSource::IapPurchase, .Payout = std::move(payout), .IapProduct = std::move(product)};
}

TransactionData TransactionData::RewardedAd(Driftwood::AdPlacement adPlacement, Lines payout) {
    return {.Source = TransactionSource::RewardedAd, .Payout = std::move(payout), .AdPlacement = adPlacement};
}

TransactionData TransactionData::StarProgressChestReward(Lines payout) {
    return {.Source = TransactionSource::StarProgressChestReward, .Payout = std::move(payout)};
}

TransactionData TransactionData::Igp(Lines payment, Lines payout) {
    // Both lists have one type and are placed by position, payment first, so the compiler would
    // not notice a swap.
    return {TransactionSource::ShopIgpPurchase, std::move(payment), std::move(payout)};
}

TransactionData TransactionData::PowerUpForCoins(Lines payment, Lines payout) {
    return {TransactionSource::PowerUpForCoins, std::move(payment), std::move(payout)};
}

TransactionData TransactionData::LevelStart(Lines payment) {
    return {TransactionSource::LevelStart, std::move(payment)};
}

TransactionData TransactionData::Revive(Lines payment) {
    return {TransactionSource::Revive, std::move(payment)};
}

TransactionData TransactionData::QuestChestReward(Lines payout) {
    return {.Source = TransactionSource::QuestReward, .Payout = std::move(payout)};
}

TransactionData TransactionData::QuestResourcesForCoins(ItemDto oneResourcePayment, int amount) {
    // Multiplied in 64 bits and only then narrowed: 30 times 4 gives 120, while 100,000 times
    // 50,000 gives 5,000,000,000, which no 32-bit int holds, and saturates.
    const int total = SaturateToInt(int64_t{oneResourcePayment.Amount} * amount);
    return {TransactionSource::QuestResourcesForCoins, {{oneResourcePayment.Id, total}}};
}

} // namespace Driftwood
