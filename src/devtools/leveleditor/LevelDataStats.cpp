/*
 * Counts a layout's elements once, in the constructor, and derives bounds for tile types and score
 * from those counts. The object keeps no link to the level, so an edited level needs a new one.
 */
#include "devtools/leveleditor/LevelDataStats.h"

#include <algorithm>

namespace Driftwood {
namespace {

using GameplayConstants::TileMatchAmount;

constexpr int KPointsPerTriple = 100;
constexpr int KTriplesBeforeCombo = 3;

} // namespace

LevelDataStats::LevelDataStats(const LevelData& level) {
    for (const BoardElementData& element : level.Elements) {
        ++_elementsPerType[element.ElementType];
        if (element.ElementType != ElementType::MatchableTile) continue;
        // A tile without the property counts as type 0, and so as a fixed type.
        ++_matchableTilesPerTileType[element.IntProperties.ValueOr(MatchableTileProperties::TileType, 0)];
        ++_matchableTilesPerModifier[MatchableTileModifierTypeExtensions::GetModifierType(element)];
    }
    for (const auto& [tileType, amount] : _matchableTilesPerTileType) {
        // Tiles dealt at random have no type of their own to complete.
        if (tileType < 0) continue;
        // Rounds up to whole triples. If TileMatchAmount is 3, then 4 tiles make (4 + 2) / 3 = 2
        // triples and need 2 * 3 - 4 = 2 random tiles.
        const int triples = (amount + TileMatchAmount - 1) / TileMatchAmount;
        ++_fixedTypes;
        _triplesOfFixedTypes += triples;
        _randomTilesNeeded += triples * TileMatchAmount - amount;
    }
}

int LevelDataStats::MinTileTypeAmount() const {
    return std::max(_fixedTypes, 1);
}

int LevelDataStats::MaxTileTypeAmount() const {
    // Each triple that the fixed types leave over can bring a new type. With 10 triples and 3
    // fixed types that take 4 of them, that is 3 + 6 = 9. An unfinished layout can have fewer
    // triples than its fixed types need, hence the lower limit of zero.
    return _fixedTypes + std::max(Triples() - _triplesOfFixedTypes, 0);
}

int LevelDataStats::MinScore() const {
    return Triples() * KPointsPerTriple;
}

int LevelDataStats::MaxScore() const {
    int score = 0;
    // The first three triples give 100 each, and each later one 100 more than the one before. Five
    // triples give 100 + 100 + 100 + 200 + 300 = 800.
    for (int triple = 1; triple <= Triples(); ++triple)
        score += KPointsPerTriple * (1 + std::max(triple - KTriplesBeforeCombo, 0));
    return score;
}

} // namespace Driftwood
