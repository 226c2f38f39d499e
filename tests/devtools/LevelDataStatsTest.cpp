#include "devtools/leveleditor/LevelDataStats.h"

// Only an editor uses these two, so this is where they get compiled.
#include "devtools/leveleditor/LevelEditorView.h"
#include "devtools/leveleditor/LevelValidationResult.h"

#include <gtest/gtest.h>

namespace Driftwood {
namespace {

/// A digit is a fixed type, ? a random one, m a random mystery tile, _ a tile without a type, # ice.
LevelDataStats StatsOf(std::string_view tiles) {
    LevelData level;
    for (const char tile : tiles) {
        BoardElementData& element = level.Elements.emplace_back();
        if (tile == '#') element.ElementType = ElementType::IceTile;
        if (tile == 'm') element.BoolProperties[MatchableTileProperties::Mystery] = true;
        if (tile == '#' || tile == '_') continue;
        element.IntProperties[MatchableTileProperties::TileType] = std::isdigit(tile) ? tile - '0' : -1;
    }
    return LevelDataStats{level};
}

TEST(LevelDataStats, Bounds) {
    // Most ice, fewest types, most types, fewest random tiles, lowest score, highest score.
    const std::pair<const char*, std::array<int, 6>> cases[] = {
        {"??????????????????", {12, 1, 6, 0, 600, 1200}},
        {"0000111??", {6, 2, 2, 2, 300, 300}},
        {"0??????", {4, 1, 2, 2, 200, 200}},
        {"012", {2, 3, 3, 6, 100, 100}},
        {"##", {0, 1, 0, 0, 0, 0}},
    };
    for (const auto& [tiles, expected] : cases) {
        const LevelDataStats stats = StatsOf(tiles);
        const std::array bounds{stats.MaxIceTiles(),       stats.MinTileTypeAmount(),
                                stats.MaxTileTypeAmount(), stats.MinAmountOfRandomTiles(),
                                stats.MinScore(),          stats.MaxScore()};
        EXPECT_EQ(bounds, expected) << tiles;
    }
}

TEST(LevelDataStats, CountsIceApartAndATileWithoutATypeAsTheFirst) {
    const LevelDataStats stats = StatsOf("0_?m##");
    EXPECT_EQ(stats.GetElementsAmount(ElementType::IceTile), 2);
    EXPECT_EQ(stats.GetTileTypeAmount(0), 2);
    EXPECT_EQ(stats.GetTileTypeAmount(-1), 2);
    EXPECT_EQ(stats.GetTileModifierAmount(MatchableTileModifierType::Normal), 3);
    EXPECT_EQ(stats.GetTileModifierAmount(MatchableTileModifierType::Mystery), 1);
    EXPECT_EQ(stats.GetTileModifierAmount(MatchableTileModifierType::Bomb), 0);
}

} // namespace
} // namespace Driftwood
