/*
 * Holds the tile settings once they are read and hands them out. Everything is filled in the
 * constructor and has no setter, so returned references stay good for as long as the config lives.
 * Lookups by element type or size use the enum's value as an array index.
 */
#pragma once

#include "gameplay/tiles/ITilesConfig.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class TilesConfig final : public Implements<ITilesConfig> {
public:
    explicit TilesConfig(const ConfigReader& reader);

    Vec2 GridSizeInWorldSpace() const override { return _gridSizeInWorldSpace; }
    const std::vector<TileSettings>& Tiles() const override { return _tiles; }
    Vec2Int TileSizeInUnits() const override { return _tileSizeInUnits; }
    Color BlockedColor() const override { return _blockedColor; }
    Color TutorialColor() const override { return _tutorialColor; }
    const Driftwood::MysteryTileSettings& MysteryTileSettings() const override { return _mysteryTileSettings; }
    const Driftwood::FrozenTileSettings& FrozenTileSettings() const override { return _frozenTileSettings; }
    Sprite RandomIcon() const override { return _randomIcon; }
    Vec2 BoardToWorldPosition(Vec3Int cell, Vec2Int size) const override;
    // at throws on a value outside the array instead of reading past it.
    const ElementSettings& GetElementSettings(ElementType elementType) const override {
        return _elements.at(static_cast<size_t>(elementType));
    }
    Vec2 GetBombGroupOffset(TileSizeType sizeType) const override {
        return _bombGroupOffsets.at(static_cast<size_t>(sizeType));
    }

private:
    Vec2 _gridSizeInWorldSpace;
    Vec2Int _tileSizeInUnits;
    // Shift per layer, multiplied by the cell's z, so layer 0 isn't moved.
    Vec2 _depthOffset;
    Color _blockedColor;
    Color _tutorialColor;
    Sprite _randomIcon;
    // Indexed by ElementType, so reordering that enum changes which entry in the config it
    // selects.
    std::array<ElementSettings, 3> _elements;
    Driftwood::MysteryTileSettings _mysteryTileSettings;
    Driftwood::FrozenTileSettings _frozenTileSettings;
    std::array<Vec2, 3> _bombGroupOffsets;
    // Position in this list is the sub type of a matchable tile, so moving an entry changes what
    // existing levels show.
    std::vector<TileSettings> _tiles;
};

} // namespace Driftwood
