#pragma once

#include <compare>

namespace Driftwood {

struct SystemVersion {
    int Major = 0;
    int Minor = 0;

    auto operator<=>(const SystemVersion&) const = default;
};

/// The system's own question whether the application may track the player across others.
class ITrackingConsent {
public:
    virtual ~ITrackingConsent() = default;

    virtual SystemVersion Version() const = 0;
    /// The system asks once per installation, and keeps the answer.
    virtual void RequestAuthorization() = 0;
};

} // namespace Driftwood
