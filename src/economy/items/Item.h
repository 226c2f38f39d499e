#pragma once

#include <cstdint>
#include <string>

namespace Driftwood {

class ConfigReader;
enum class PowerUpType;
enum class RewardTargetType;

enum class ItemType { Currencies, PowerUps, DiscountedEnergy, Energy };

/// The value is also the balance's key in the savegame.
enum class CurrencyType { Coins };

/// The value is the duration in minutes.
enum class DiscountedEnergyType { _1min = 1, _30min = 30, _120min = 120 };

/// What an item is: its kind, and the one sub type that matters for that kind.
struct Item {
    static Item Read(const ConfigReader& reader);

    /// Such as "PowerUps Shuffle", for analytics.
    std::string Name() const;

    Driftwood::ItemType ItemType{};
    Driftwood::PowerUpType PowerUpType{};
    Driftwood::CurrencyType CurrencyType{};
    Driftwood::DiscountedEnergyType DiscountedEnergyType{};
};

/// A value that is no member gives its number.
std::string ToString(ItemType type);
std::string ToString(CurrencyType type);

/// The part of the HUD that icons of this kind fly to.
RewardTargetType GetRewardTargetType(ItemType itemType);

constexpr int64_t ToSeconds(DiscountedEnergyType type) {
    return static_cast<int64_t>(type) * 60;
}

} // namespace Driftwood
