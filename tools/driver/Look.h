#pragma once

#include "platform/core/Json.h"

namespace Driftwood {

class Driver;

/// What is on the screen and in the savegame, as the `look` command answers it. Runs no frame.
Json Look(Driver& driver);

} // namespace Driftwood
