/*
 * Puts the consumer's prefix before each message and forwards it to the shared logger, so an entry
 * has to pass the enabled flags of both.
 */
#include "foundation/logging/TransientLogger.h"

#include "foundation/extensions/StringExtensions.h"
#include "foundation/logging/Logger.h"

namespace Driftwood {

void TransientLogger::Log(LogType logType, const std::string& message, const std::string& description) {
    if (_enabled) Logger::Instance().Log(logType, _prefix + message, description);
}

ILogger& TransientLogger::SetTag(std::string_view tagName) {
    // The colour is hashed from the tag name, so a tag keeps its colour between runs.
    _prefix = "[" + StringExtensions::Colorize(tagName, StringExtensions::ToColorHash(tagName)) + "] ";
    return *this;
}

} // namespace Driftwood
