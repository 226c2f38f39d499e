#pragma once

#include "platform/assets/Assets.h"

namespace Driftwood {

/// The assets that were baked next to the executable.
Assets LoadBundledAssets();
Assets LoadAssets(const std::string& folder);

/// Where the player's files go unless they say otherwise.
std::string DefaultDataFolder();

} // namespace Driftwood
