#pragma once

#include "platform/Engine.h"

#include <string>

namespace Driftwood {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Every consumer gets a logger of its own from the container, and tags it.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(LogType logType, const std::string& message, const std::string& description) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    virtual ILogger& SetTag(std::string_view tagName) = 0;

    // These three do nothing in a release build.
    void Log(const std::string& message) { LogInDebugBuild(LogType::Log, message); }
    void Warning(const std::string& message) { LogInDebugBuild(LogType::Warning, message); }
    void Assert(const std::string& message) { LogInDebugBuild(LogType::Assert, message); }

    void Error(const std::string& message, const std::string& description = {}) {
        Log(LogType::Error, message, description);
    }
    void Exception(const std::exception& exception) {
        Log(LogType::Exception, exception.what(), SimpleName(typeid(exception)) + ": " + exception.what());
    }

private:
    void LogInDebugBuild(LogType logType, const std::string& message) {
        if (KIsDebugBuild) Log(logType, message, {});
    }
};

} // namespace Driftwood
