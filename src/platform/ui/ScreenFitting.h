#pragma once

#include "platform/Engine.h"

namespace Driftwood {

namespace AspectRatioUtility {

/// 9:16, the shape that the UI is designed for.
inline constexpr float KMinimumAspectRatio = 0.5625f;

inline float AspectRatio() {
    return Screen().Size.x / Screen().Size.y;
}

inline float HeightIncreaseFactor() {
    return KMinimumAspectRatio / AspectRatio();
}

} // namespace AspectRatioUtility

/// In pixels.
namespace SafeAreaUtility {

inline float TopSafeAreaHeight() {
    return Screen().Size.y - Screen().SafeArea().Max.y;
}

inline float BottomSafeAreaHeight() {
    return Screen().SafeArea().Min.y;
}

} // namespace SafeAreaUtility
} // namespace Driftwood
