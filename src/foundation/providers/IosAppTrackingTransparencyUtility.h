#pragma once

#include "foundation/providers/PlatformProvider.h"
#include "platform/device/tracking/ITrackingConsent.h"

namespace Driftwood::IosAppTrackingTransparencyUtility {

inline constexpr SystemVersion IOS14Version{14, 0};

inline bool IsSupported(const ITrackingConsent& consent) {
    return PlatformProvider::Instance().IsIos() && consent.Version() >= IOS14Version;
}

/// Does nothing on a system that has no such prompt.
inline void TryGetAuthorization(ITrackingConsent& consent) {
    if (IsSupported(consent)) consent.RequestAuthorization();
}

} // namespace Driftwood::IosAppTrackingTransparencyUtility
