#pragma once

#include "foundation/extensions/SingletonBase.h"
#include "platform/device/analytics/LocalAnalytics.h"
#include "platform/device/crashes/LocalCrashReporter.h"
#include "platform/device/debug/LocalDebugOptions.h"
#include "platform/device/tracking/LocalTrackingConsent.h"

namespace Driftwood {

/// The device services that start-up needs before the root container exists.
struct EarlyDeviceServices : SingletonBase<EarlyDeviceServices> {
    LocalAnalytics Analytics;
    LocalCrashReporter CrashReporter;
    LocalDebugOptions DebugOptions;
    LocalTrackingConsent TrackingConsent;
};

} // namespace Driftwood
