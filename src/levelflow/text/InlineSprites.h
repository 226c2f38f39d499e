#pragma once

#include <string>
#include <string_view>

/// The tags that put an icon into a text.
namespace Driftwood::InlineSprites {

inline constexpr const char* InLineSpriteSheetName = "InlineSprites";

/// `name` is that of a sprite in assets/art/inline.
inline std::string GetSprite(std::string_view name) {
    return std::string{"<sprite=\""} + InLineSpriteSheetName + "\" name=\"" + std::string{name} + "\">";
}

inline const std::string Infinite = GetSprite("001_infinite_icon");
inline const std::string Goal = GetSprite("002_icon_goal");
inline const std::string GoalIce = GetSprite("003_icon_goal_ice");
inline const std::string Coin = GetSprite("004_icon_coin");
inline const std::string Energy = GetSprite("005_icon_energy");
inline const std::string Checkmark = GetSprite("006_icon_checkmark");
inline const std::string EnergyInfinite = GetSprite("007_icon_energy_infinite");

} // namespace Driftwood::InlineSprites
