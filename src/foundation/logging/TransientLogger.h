#pragma once

#include "foundation/logging/ILogger.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// One consumer's logger: puts its coloured tag before each message and passes it on to the global one.
class TransientLogger final : public Implements<ILogger> {
public:
    using ILogger::Log;

    void Log(LogType logType, const std::string& message, const std::string& description) override;
    bool IsEnabled() const override { return _enabled; }
    void SetIsEnabled(bool enabled) override { _enabled = enabled; }
    ILogger& SetTag(std::string_view tagName) override;

private:
    std::string _prefix;
    bool _enabled = true;
};

} // namespace Driftwood
