#pragma once

#include "support/Game.h"

namespace Driftwood {

/// One element of a test level.
struct TestTile {
    /// A capital letter is a fixed type and lower case a frozen tile of it; # is ice, and * a tile that is dealt.
    char Kind;
    Vec3Int Cell{};
    int Size = 2;
    bool Mystery = false;
    /// The countdown of a bomb tile; 0 for none.
    int Bomb = 0;
};

/// Side by side on one layer, six to a row, so that a tile's id is its index in `kinds`.
std::vector<TestTile> Spread(std::string_view kinds);
std::string LevelText(const std::vector<TestTile>& tiles, int numberOfTileTypes = 4, bool iceGoal = false);
/// Starts the game on that level instead of the map.
GameSetup OnLevel(std::string levelText, uint64_t seed = 1, std::string saveData = {});

} // namespace Driftwood
