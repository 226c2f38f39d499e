/*
 * Prints entries to standard error with a prefix chosen by their type and publishes them to
 * subscribers, or drops them entirely while disabled.
 */
#include "foundation/logging/Logger.h"

#include "platform/core/Errors.h"

#include <cstdio>

namespace Driftwood {
namespace {

/// Null for what is not printed.
const char* PrefixOf(LogType logType) {
    switch (logType) {
    case LogType::Error:
    case LogType::Exception: return "error: ";
    case LogType::Warning: return "warning: ";
    case LogType::Log: return "";
    case LogType::Assert: return nullptr;
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers can warn
    // about a new type that has no case.
    throw ArgumentOutOfRange("logType", logType);
}

} // namespace

void Logger::Log(LogType logType, const std::string& message, const std::string& description) {
    if (!_enabled) return;
    // An Assert has a null prefix, so it is not printed but is still published below.
    if (const char* prefix = PrefixOf(logType))
        std::fputs((prefix + message + (description.empty() ? "" : "\n" + description) + "\n").c_str(), stderr);
    _onLogged.Publish({logType, message, description});
}

// This instance is shared, so one consumer's tag would mark everybody's messages. The request is
// logged as an error and changes nothing.
ILogger& Logger::SetTag(std::string_view) {
    Error("Use a transient logger if you want to set a tag");
    return *this;
}

} // namespace Driftwood
