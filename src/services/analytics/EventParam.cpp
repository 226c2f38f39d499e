/*
 * Finds the keys of an item line and gives keys their names for the two services. Each side of a
 * transaction owns a block of consecutive enum values, three to a line, so the keys are worked out
 * by arithmetic. ItemLine goes from a line to its keys and ItemKeyName from a key back to its
 * name; both rely on the order id, name, amount. Analytics has a name for every key in range,
 * attribution for just five.
 */
#include "services/analytics/EventParam.h"

#include "platform/core/Errors.h"

#include <array>
#include <fmt/format.h>

namespace Driftwood {
namespace {

ItemLineParams ItemLine(EventParam firstOfSide, int line) {
    if (line < 1 || line > KMaxItemLines)
        throw std::logic_error(fmt::format("An event has no parameters for item line {}", line));
    const int id = static_cast<int>(firstOfSide) + (line - 1) * KKeysPerItemLine;
    return {EventParam{id}, EventParam{id + 1}, EventParam{id + 2}};
}

// The key must lie in one of the two blocks. Keys from UserAction on would pass as payout too, so
// the caller has to name them first.
std::string ItemKeyName(EventParam param) {
    constexpr std::array KKeys{"Id", "Name", "Amount"};
    const bool payout = param >= EventParam::ItemPayout1Id;
    const int index =
        static_cast<int>(param) - static_cast<int>(payout ? EventParam::ItemPayout1Id : EventParam::ItemPayment1Id);
    return fmt::format("Item{}{}{}", payout ? "Payout" : "Payment", index / KKeysPerItemLine + 1,
                       KKeys[index % KKeysPerItemLine]);
}

void CheckRange(EventParam param) {
    if (param < EventParam::LevelNumber || param > EventParam::Energy) throw ArgumentOutOfRange("param", param);
}

} // namespace

ItemLineParams EventParamExtensions::GetItemPaymentParams(int line) {
    return ItemLine(EventParam::ItemPayment1Id, line);
}

ItemLineParams EventParamExtensions::GetItemPayoutParams(int line) {
    return ItemLine(EventParam::ItemPayout1Id, line);
}

std::string FirebaseParams::NameOf(EventParam param) {
    CheckRange(param);
    switch (param) {
    case EventParam::LevelNumber: return "level";
    case EventParam::LevelId: return "level_id";
    case EventParam::Score: return "score";
    case EventParam::Stars: return "stars";
    case EventParam::MaxCombo: return "max_combo";
    case EventParam::PlayTimeInSeconds: return "playtime_seconds";
    case EventParam::IsDebug: return "is_debug";
    case EventParam::RamUsage: return "perf_ram_usage";
    case EventParam::AverageFPS: return "perf_average_fps";
    case EventParam::LevelVersion: return "level_version";
    case EventParam::HighestUnlockedLevel: return "highest_unlocked_level";
    case EventParam::PowerUpType: return "power_up_type";
    case EventParam::AdPlacement: return "ad_placement";
    case EventParam::SessionNumber: return "custom_session_number";
    case EventParam::ProductId: return "item_name";
    case EventParam::TransactionId: return "transaction_id";
    case EventParam::AdjustId: return "adjust_id";
    case EventParam::AdvertisingId: return "advertising_id";
    case EventParam::DeviceId: return "device_id";
    case EventParam::StartUpTimeInSeconds: return "perf_startup_time_in_seconds";
    case EventParam::Source: return "source";
    case EventParam::UserAction: return "user_action";
    case EventParam::UiType: return "ui_type";
    case EventParam::PanelName: return "panel_name";
    case EventParam::QuestNumber: return "quest_number";
    case EventParam::Energy: return "current_energy";
    // Just the first key of each block has an enumerator. The others match no case and leave the
    // switch the same way, as would a new enumerator without a case, which would then get an item
    // name.
    case EventParam::ItemPayment1Id:
    case EventParam::ItemPayout1Id: break;
    }
    return ItemKeyName(param);
}

std::string AdjustParams::NameOf(EventParam param) {
    CheckRange(param);
    switch (param) {
    case EventParam::LevelNumber: return "level";
    case EventParam::LevelId: return "level_id";
    case EventParam::PlayTimeInSeconds: return "playtime_seconds";
    case EventParam::AdPlacement: return "ad_placement";
    case EventParam::ProductId: return "product_id";
    default: return {};
    }
}

} // namespace Driftwood
