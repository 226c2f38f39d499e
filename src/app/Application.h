#pragma once

#include "platform/Engine.h"

#include <map>
#include <optional>
#include <string>

namespace Driftwood {

/// What the game and its driver are both told on the command line.
struct LaunchOptions {
    static const std::map<std::string, RuntimePlatform>& PlatformsByName();

    /// A test level can only be played in the editor.
    RuntimePlatform EffectivePlatform() const { return TestLevel ? RuntimePlatform::Editor : Platform; }

    RuntimePlatform Platform = RuntimePlatform::Desktop;
    /// The text of a level file.
    std::optional<std::string> TestLevel{};
};

/// Starts the game on the current engine; from then on it lives in the engine's scenes and ends with the engine.
/// Throws, before any stored file has been touched, if a configuration asset is missing or malformed.
void StartApplication(const LaunchOptions& options);

} // namespace Driftwood
