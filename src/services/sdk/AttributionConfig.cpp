/*
 * Reads the attribution settings and event tokens from the config's underscore-prefixed keys.
 */
#include "services/sdk/AttributionConfig.h"

namespace Driftwood {
namespace {

AdjustEvents ReadTokens(const ConfigReader& tokens) {
    // C++ requires these designators to follow the order in which AdjustEvents declares its
    // fields.
    return {.LevelStart = tokens.Get<std::string>("_levelStart"),
            .LevelEnd = tokens.Get<std::string>("_levelEnd"),
            .LevelFail = tokens.Get<std::string>("_levelFail"),
            .LevelQuit = tokens.Get<std::string>("_levelQuit"),
            .AdWatched = tokens.Get<std::string>("_adWatched")};
}

} // namespace

AttributionConfig::AttributionConfig(const ConfigReader& reader)
    : Settings{.AppToken = reader.Get<std::string>("_appToken"),
               .LogLevel = reader["_logLevel"].AsEnum(AttributionLogLevel::Suppress),
               .EventBuffering = reader.Get<bool>("_eventBuffering"),
               .SendInBackground = reader.Get<bool>("_sendInBackground"),
               .LaunchDeferredDeeplink = reader.Get<bool>("_launchDeferredDeeplink")},
      Events(ReadTokens(reader["_eventTokens"])) {}

} // namespace Driftwood
