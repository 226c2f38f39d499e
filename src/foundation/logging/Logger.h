#pragma once

#include "foundation/extensions/SingletonBase.h"
#include "foundation/logging/ILogger.h"

namespace Driftwood {

struct LogEntry {
    LogType Type;
    /// With its tag, if it has one.
    std::string Message;
    std::string Description;

    bool IsError() const { return Type == LogType::Error || Type == LogType::Exception; }
};

/// Where all loggers end: prints to standard error, then publishes the entry.
class Logger final : public ILogger, public SingletonBase<Logger> {
public:
    using ILogger::Log;

    const Stream<LogEntry>& OnLogged() const { return _onLogged; }

    void Log(LogType logType, const std::string& message, const std::string& description) override;
    bool IsEnabled() const override { return _enabled; }
    void SetIsEnabled(bool enabled) override { _enabled = enabled; }
    ILogger& SetTag(std::string_view tagName) override;

private:
    Subject<LogEntry> _onLogged;
    bool _enabled = true;
};

} // namespace Driftwood
