/*
 * Reads items from the configuration, names them and maps their kinds to HUD targets. An item has
 * a field for each sub type, but Read fills and Name uses only the one that belongs to its kind. A
 * kind that is no member of the enum ends in ArgumentOutOfRange.
 */
#include "economy/items/Item.h"

#include "economy/rewards/RewardTargetType.h"
#include "gameplay/powerups/PowerUpType.h"
#include "platform/assets/ConfigReader.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Errors.h"

namespace Driftwood {
namespace {

// The values have gaps, so a range check would not do: 2 lies between members but is none.
bool IsMember(DiscountedEnergyType type) {
    using enum DiscountedEnergyType;
    return type == _1min || type == _30min || type == _120min;
}

std::string ToString(DiscountedEnergyType type) {
    const std::string minutes = std::to_string(static_cast<int>(type));
    // 30 gives "_30min", the member's name, while 45 gives just "45".
    return IsMember(type) ? "_" + minutes + "min" : minutes;
}

DiscountedEnergyType ReadDiscountedEnergyType(const ConfigReader& reader) {
    // An enum class can hold any int, so the cast of 45 is well defined and the check after it can
    // refuse the number.
    const auto type = static_cast<DiscountedEnergyType>(reader.As<int>());
    if (!IsMember(type)) reader.Fail("expected 1, 30 or 120");
    return type;
}

} // namespace

Item Item::Read(const ConfigReader& reader) {
    // Sub type keys are read only for the kind that needs them, so an Energy entry may lack all of
    // them. Its DiscountedEnergyType then stays 0, which is no member.
    Item item{reader["_itemType"].AsEnum(ItemType::Energy)};
    if (item.ItemType == ItemType::Currencies) item.CurrencyType = reader["_currencyType"].AsEnum(CurrencyType::Coins);
    if (item.ItemType == ItemType::PowerUps)
        item.PowerUpType = reader["_powerUpType"].AsEnum(PowerUpType::MatchBarExtension);
    if (item.ItemType == ItemType::DiscountedEnergy)
        item.DiscountedEnergyType = ReadDiscountedEnergyType(reader["_discountedEnergyType"]);
    return item;
}

std::string Item::Name() const {
    std::string kind = ToString(ItemType);
    switch (ItemType) {
    case ItemType::Currencies: return kind + " " + ToString(CurrencyType);
    case ItemType::PowerUps: return kind + " " + ToString(PowerUpType);
    case ItemType::DiscountedEnergy: return kind + " " + ToString(DiscountedEnergyType);
    case ItemType::Energy: return kind;
    }
    // Without a default label the compiler can warn about a new kind that lacks a case, and a
    // stray number ends up here.
    throw ArgumentOutOfRange("Item Type not set - " + kind, ItemType);
}

std::string ToString(ItemType type) {
    // The names must follow the order of the enum's members: value 2 is DiscountedEnergy.
    return NameOf(type, {"Currencies", "PowerUps", "DiscountedEnergy", "Energy"});
}

std::string ToString(CurrencyType type) {
    return NameOf(type, {"Coins"});
}

RewardTargetType GetRewardTargetType(ItemType itemType) {
    switch (itemType) {
    case ItemType::Currencies: return RewardTargetType::Currency;
    case ItemType::PowerUps: return RewardTargetType::PowerUps;
    case ItemType::DiscountedEnergy:
    case ItemType::Energy: return RewardTargetType::Energy;
    }
    throw ArgumentOutOfRange("itemType", itemType);
}

} // namespace Driftwood
