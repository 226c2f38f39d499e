/*
 * Turns short tile descriptions into the JSON text of a level and wraps such a text in a game
 * setup. Spread() places the tiles, LevelText() writes them out, and OnLevel() hands the text to
 * the launch options.
 */
#include "support/TestLevels.h"

namespace Driftwood {

std::vector<TestTile> Spread(std::string_view kinds) {
    std::vector<TestTile> tiles;
    // A tile is two cells wide, so steps of 2 leave no overlap: index 7 lands in the second column
    // of the second row, at x 2 and y 2.
    for (int i = 0; i < std::ssize(kinds); ++i) tiles.push_back({kinds[i], {i % 6 * 2, i / 6 * 2, 0}});
    return tiles;
}

std::string LevelText(const std::vector<TestTile>& tiles, int numberOfTileTypes, bool iceGoal) {
    const auto property = [](const char* name, const Json& value) { return Json{{"_name", name}, {"_value", value}}; };
    Json elements = Json::array();
    for (const TestTile& tile : tiles) {
        Json numbers = Json::array();
        Json flags = Json::array();
        // Ice gets no type at all. For the others, A and a both give 0, C gives 2 and * gives -1.
        if (tile.Kind != '#')
            numbers.push_back(property("TileType", tile.Kind == '*' ? -1 : std::toupper(tile.Kind) - 'A'));
        if (tile.Bomb > 0) numbers.push_back(property("Bomb", tile.Bomb));
        // Neither # nor * is a lower-case letter, so they do not come out frozen.
        if (std::islower(tile.Kind)) flags.push_back(property("Frozen", true));
        if (tile.Mystery) flags.push_back(property("Mystery", true));
        elements.push_back({{"_elementType", tile.Kind == '#' ? 1 : 0},
                            {"_position", {{"x", tile.Cell.x}, {"y", tile.Cell.y}, {"z", tile.Cell.z}}},
                            {"_size", {{"x", tile.Size}, {"y", tile.Size}}},
                            {"_intProperties", numbers},
                            {"_boolProperties", flags}});
    }
    return JsonText({{"_numberOfTileTypes", numberOfTileTypes},
                     {"_levelGoal", iceGoal ? 1 : 0},
                     {"_levelDifficulty", 0},
                     {"_starsScoreRequirement", {100, 500, 1000}},
                     {"_elements", elements}});
}

GameSetup OnLevel(std::string levelText, uint64_t seed, std::string saveData) {
    return {.SaveData = std::move(saveData), .Options{.Launch{.TestLevel = std::move(levelText)}, .Seed = seed}};
}

} // namespace Driftwood
