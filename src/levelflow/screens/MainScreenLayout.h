#pragma once

#include "platform/scene/Place.h"

/// Where the HUD stands on the map, in canvas units of the safe area. The panels over the map keep to the room that
/// its bars leave, so that the counters which their rewards fly to stay in sight.
namespace Driftwood::MainScreenLayout {

/// The middle of the lives, the coins and the settings button, below the safe area's top.
inline constexpr float KTopRowY = -80;
inline constexpr Place KStarTrack = Place::Top({0, -244}, {620, 110});
inline constexpr Place KQuestButton = Place::BottomLeft({150, 160}, {240, 240});
/// How far a claimable chest on the star track swells past the bar.
inline constexpr float KStarTrackChestSwell = 21;

/// How far the HUD reaches down from the safe area's top, and up from its bottom.
inline constexpr Insets KHudBars{.Top = -KStarTrack.Position.y + KStarTrack.Size.y / 2 + KStarTrackChestSwell,
                                 .Bottom = KQuestButton.Position.y + KQuestButton.Size.y / 2};

} // namespace Driftwood::MainScreenLayout
