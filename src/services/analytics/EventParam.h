#pragma once

#include <string>

namespace Driftwood {

/// Each side of a transaction has this many lines of three keys: id, name and amount.
inline constexpr int KMaxItemLines = 9;
inline constexpr int KKeysPerItemLine = 3;

enum class EventParam {
    LevelNumber,
    LevelId,
    Score,
    Stars,
    MaxCombo,
    PlayTimeInSeconds,
    IsDebug,
    RamUsage,
    AverageFPS,
    LevelVersion,
    HighestUnlockedLevel,
    PowerUpType,
    AdPlacement,
    SessionNumber,
    ProductId,
    TransactionId,
    AdjustId,
    AdvertisingId,
    DeviceId,
    StartUpTimeInSeconds,
    Source,
    ItemPayment1Id,
    ItemPayout1Id = ItemPayment1Id + KMaxItemLines * KKeysPerItemLine,
    UserAction = ItemPayout1Id + KMaxItemLines * KKeysPerItemLine,
    UiType,
    PanelName,
    QuestNumber,
    Energy,
};

struct ItemLineParams {
    EventParam Id;
    EventParam Name;
    EventParam Amount;
};

namespace EventParamExtensions {

/// Lines count from 1. One that has no keys throws.
ItemLineParams GetItemPaymentParams(int line);
ItemLineParams GetItemPayoutParams(int line);

} // namespace EventParamExtensions

namespace FirebaseParams {

/// The key's name for analytics.
std::string NameOf(EventParam param);

} // namespace FirebaseParams

namespace AdjustParams {

/// These two travel with every session.
inline constexpr const char* UserId = "user_id";
inline constexpr const char* LevelVersion = "level_version";

/// The key's name for attribution; empty if it isn't sent there.
std::string NameOf(EventParam param);

} // namespace AdjustParams

} // namespace Driftwood
