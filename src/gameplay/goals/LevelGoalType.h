/*
 * Says which kind of tile a level's goal counts.
 */
#pragma once

namespace Driftwood {

enum class LevelGoalType { ClearAllMatchableTiles, ClearAllIceTiles };

} // namespace Driftwood
