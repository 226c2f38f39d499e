#pragma once

#include <string>

namespace Driftwood {

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(const std::string& id) = 0;
    /// A breadcrumb, which travels with the next report.
    virtual void Log(const std::string& line) = 0;
    /// Reports an error that the game has survived.
    virtual void LogException(const std::string& message) = 0;
};

} // namespace Driftwood
