#pragma once

#include "platform/scene/Sorting.h"
#include "platform/text/TextLayout.h"

/// The one palette, the text styles and the standard measures. Lengths are canvas units.
namespace Driftwood::Theme {

inline constexpr Vec2 KReferenceResolution{1080, 1920};

inline constexpr Color KWater = Color::Hex(0x35C9D0);
inline constexpr Color KSand = Color::Hex(0xF6DDA0);
inline constexpr Color KLeaf = Color::Hex(0x2E9B4B);
inline constexpr Color KWood = Color::Hex(0xD9953F);
inline constexpr Color KDarkWood = Color::Hex(0x5A3015);
inline constexpr Color KPaper = Color::Hex(0xFFF6DF);
inline constexpr Color KInk = Color::Hex(0x6B4020);
inline constexpr Color KFaintInk = Color::Hex(0x9A7650);
inline constexpr Color KGold = Color::Hex(0xFFD23F);
inline constexpr Color KCoral = Color::Hex(0xF4604F);
inline constexpr Color KIce = Color::Hex(0xBFEFFF);
/// Laid over whatever should step back.
inline constexpr Color KShade = Color::Hex(0x06222E).WithAlpha(0.62f);

/// Light letters with a dark outline: on wood, on buttons, over pictures.
inline constexpr TextStyle KTitle{Font::Title, 80, Color::White(), KDarkWood, 0.09f, 0.06f};
inline constexpr TextStyle KButtonText = KTitle.Sized(64);
inline constexpr TextStyle KNumber = KTitle.Sized(52);
/// Ink on paper.
inline constexpr TextStyle KHeading{Font::Title, 60, KInk};
inline constexpr TextStyle KBody{Font::Body, 48, KInk};
inline constexpr TextStyle KCaption{Font::Body, 36, KFaintInk};

inline constexpr float KPanelWidth = 940;
/// The width that a panel's content may take.
inline constexpr float KContentWidth = 760;
inline constexpr Vec2 KButtonSize{520, 160};
inline constexpr Vec2 KRoundButtonSize{120, 120};

/// The UI camera's canvases, back to front.
namespace Layers {
inline constexpr Sorting KHud{SortingLayerHash::Hud, 0};
inline constexpr Sorting KPanel{SortingLayerHash::Panels, 0};
inline constexpr Sorting KDialog{SortingLayerHash::Panels, 100};
inline constexpr Sorting KRewards{SortingLayerHash::Panels, 200};
inline constexpr Sorting KToaster{SortingLayerHash::Overlay, 0};
inline constexpr Sorting KInputBlocker{SortingLayerHash::Overlay, 100};
inline constexpr Sorting KLoading{SortingLayerHash::Overlay, 200};
/// What the device shows over the game: the store's dialog or a video.
inline constexpr Sorting KDevice{SortingLayerHash::Overlay, 300};
} // namespace Layers

} // namespace Driftwood::Theme
