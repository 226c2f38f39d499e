#pragma once

#include "platform/device/Journal.h"
#include "platform/device/tracking/ITrackingConsent.h"

namespace Driftwood {

/// Stands in for the system's tracking prompt.
class LocalTrackingConsent final : public ITrackingConsent {
public:
    explicit LocalTrackingConsent(SystemVersion version = {17, 0}) : _version(version) {}

    SystemVersion Version() const override { return _version; }
    void RequestAuthorization() override { Journal::Write("tracking", "RequestAuthorization"); }

private:
    SystemVersion _version;
};

} // namespace Driftwood
