#pragma once

#include "gameplay/level/LevelData.h"

namespace Driftwood {

/// A face for each element that leaves it open, to be taken from the back. With the fixed ones they make whole
/// triples, spread as evenly as possible over the level's number of types.
std::vector<int> GenerateTileTypes(const LevelData& level, int availableTypes);

} // namespace Driftwood
