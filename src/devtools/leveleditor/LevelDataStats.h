#pragma once

#include "gameplay/tiles/ITileModel.h"

namespace Driftwood {

/// The counts and bounds of a layout, for whoever is editing it. The layout need not be playable yet.
class LevelDataStats {
public:
    explicit LevelDataStats(const LevelData& level);

    int GetElementsAmount(ElementType elementType) const { return _elementsPerType.ValueOr(elementType, 0); }
    /// These two count matchable tiles only. Those that are dealt at random have the type -1.
    int GetTileTypeAmount(int tileType) const { return _matchableTilesPerTileType.ValueOr(tileType, 0); }
    int GetTileModifierAmount(MatchableTileModifierType modifierType) const {
        return _matchableTilesPerModifier.ValueOr(modifierType, 0);
    }

    /// A triple takes up to two ice tiles with it.
    int MaxIceTiles() const { return Triples() * 2; }
    int MinTileTypeAmount() const;
    int MaxTileTypeAmount() const;
    /// What it takes to complete every fixed type to whole triples.
    int MinAmountOfRandomTiles() const { return _randomTilesNeeded; }
    /// Without any combo.
    int MinScore() const;
    /// With one combo from the first triple to the last.
    int MaxScore() const;

private:
    int Triples() const { return GetElementsAmount(ElementType::MatchableTile) / GameplayConstants::TileMatchAmount; }

    OrderedMap<ElementType, int> _elementsPerType;
    OrderedMap<int, int> _matchableTilesPerTileType;
    OrderedMap<MatchableTileModifierType, int> _matchableTilesPerModifier;
    int _fixedTypes = 0;
    int _triplesOfFixedTypes = 0;
    int _randomTilesNeeded = 0;
};

} // namespace Driftwood
