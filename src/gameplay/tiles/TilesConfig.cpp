/*
 * Reads the look and measures of tiles from a config and turns board cells into world positions.
 * Lists keyed by size or element type are put into arrays in the order of the key, so an enum
 * value can serve directly as an index later. Missing entries and a wrong number of faces are
 * reported while the config is being built, not when a tile is first drawn.
 */
#include "gameplay/tiles/TilesConfig.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

/// Sizes and element kinds both come in threes. Reads the list's first entry for each, by its field `key`.
template <class TRead>
auto OneForEach(const ConfigReader& list, std::string_view key, TRead read) {
    const std::vector<ConfigReader> entries = list.Items();
    const auto entryFor = [&](int value) {
        const auto found =
            std::ranges::find(entries, value, [key](const ConfigReader& entry) { return entry.Get<int>(key); });
        // Fail must not return, because the next line dereferences the iterator.
        if (found == entries.end()) list.Fail(fmt::format("expected an entry whose {} is {}", key, value));
        return read(*found);
    };
    // The result follows the keys, not the file: entries listed as 2, 0, 1 come out as 0, 1, 2. A
    // fourth enum value would need its own entryFor call here.
    return std::array{entryFor(0), entryFor(1), entryFor(2)};
}

MysteryTileSettings ReadBodies(const ConfigReader& reader) {
    return {OneForEach(reader["_tileSprites"], "_size", [](const ConfigReader& body) {
        // Offsets fall back to zero and the icon's scale to 1, so an entry can leave them out; no
        // default is given for the sprite.
        return ElementSizeSettings{body.Get<Vec2>("_tileSpriteOffset", {}), body.Get<Vec2>("_iconSpriteOffset", {}),
                                   body.Get("_iconScale", 1.0f), body.Get<Sprite>("_sprite")};
    })};
}

ElementSettings ReadElement(const ConfigReader& reader) {
    return {ReadBodies(reader), reader.Get<Color>("_tileColor")};
}

FrozenTileSettings ReadOverlays(const ConfigReader& reader) {
    // The order has to match TileSizeType, smallest first.
    return {{reader.Get<Sprite>("_2x2Sprite"), reader.Get<Sprite>("_3x3Sprite"), reader.Get<Sprite>("_4x4Sprite")}};
}

} // namespace

TileSizeType TileSizeTypeExtensions::ToTileSizeType(Vec2Int size) {
    // Only squares of 2 to 4 cells pass: 3 by 3 becomes 1, while 2 by 3 or 5 by 5 throws. The
    // check also keeps the cast below within 0 to 2.
    if (size.x != size.y || size.x < 2 || size.x > 4)
        throw std::invalid_argument(fmt::format("Size is not supported: ({}, {})", size.x, size.y));
    return static_cast<TileSizeType>(size.x - 2);
}

TilesConfig::TilesConfig(const ConfigReader& reader)
    : _gridSizeInWorldSpace(reader.Get<Vec2>("_gridSizeInWorldSpace")),
      _tileSizeInUnits(reader.Get<Vec2Int>("_tileSizeInUnits")),
      _depthOffset(reader.Get<Vec2>("_depthOffset")),
      _blockedColor(reader.Get<Color>("_blockedColor")),
      _tutorialColor(reader.Get<Color>("_tutorialColor")),
      _randomIcon(reader.Get<Sprite>("_randomIcon")),
      _elements(OneForEach(reader["_elements"], "_elementType", ReadElement)),
      _mysteryTileSettings(ReadBodies(reader["_mysteryTileSettings"])),
      _frozenTileSettings(ReadOverlays(reader["_frozenTileSettings"])),
      _bombGroupOffsets(OneForEach(reader["_bombTileSettings"], "_size",
                                   [](const ConfigReader& bomb) { return bomb.Get<Vec2>("_bombGroupOffset"); })),
      _tiles(reader.Get<std::vector<TileSettings>>("_tiles")) {
    // Sub types index this list directly, so a face too few would surface only when some tile
    // asked for it.
    if (_tiles.size() != GameplayConstants::TileTypeCount)
        reader["_tiles"].Fail(fmt::format("expected {} faces", GameplayConstants::TileTypeCount));
}

Vec2 TilesConfig::BoardToWorldPosition(Vec3Int cell, Vec2Int size) const {
    // Gives the tile's centre, hence the half size. A 2 by 2 tile at cell (4, 2) on layer 1 gets
    // one depth offset, plus the world size of (4, 2), plus half that of (2, 2).
    return _depthOffset * static_cast<float>(cell.z) + WorldSize({cell.x, cell.y}) + WorldSize(size) / 2;
}

} // namespace Driftwood
