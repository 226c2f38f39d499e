#pragma once

#include "gameplay/level/LevelData.h"
#include "gameplay/tiles/TileSettings.h"
#include "platform/render/Material.h"

#include <array>

namespace Driftwood {

enum class TileSizeType { Size2X2, Size3X3, Size4X4 };

namespace TileSizeTypeExtensions {
/// Throws for any other size.
TileSizeType ToTileSizeType(Vec2Int size);
} // namespace TileSizeTypeExtensions

struct ElementSizeSettings {
    Vec2 TileSpriteOffset;
    Vec2 IconSpriteOffset;
    float IconScale = 1;
    /// The tile's body.
    Driftwood::Sprite Sprite;
};

/// A tile's body in each of the three sizes.
struct MysteryTileSettings {
    const ElementSizeSettings& GetSizeSettings(TileSizeType size) const {
        return TileSprites.at(static_cast<size_t>(size));
    }

    std::array<ElementSizeSettings, 3> TileSprites;
};

struct ElementSettings : MysteryTileSettings {
    Color TileColor;
};

struct FrozenTileSettings {
    /// The ice that is laid over the tile.
    Sprite GetSprite(TileSizeType sizeType) const { return Sprites.at(static_cast<size_t>(sizeType)); }

    std::array<Sprite, 3> Sprites;
};

/// How tiles look, and where they stand in the world. Every kind is there in every size.
class ITilesConfig {
public:
    virtual ~ITilesConfig() = default;

    virtual Vec2 GridSizeInWorldSpace() const = 0;
    /// The faces, by tile type.
    virtual const std::vector<TileSettings>& Tiles() const = 0;
    /// The size that every tile has in the match bar.
    virtual Vec2Int TileSizeInUnits() const = 0;
    virtual Color BlockedColor() const = 0;
    /// For a tile that a tutorial has blocked.
    virtual Color TutorialColor() const = 0;
    virtual const Driftwood::MysteryTileSettings& MysteryTileSettings() const = 0;
    virtual const Driftwood::FrozenTileSettings& FrozenTileSettings() const = 0;
    /// For a tile that has not been dealt a type.
    virtual Sprite RandomIcon() const = 0;
    /// The middle of the area that a tile covers, shifted a little for each layer.
    virtual Vec2 BoardToWorldPosition(Vec3Int cell, Vec2Int size) const = 0;
    virtual const ElementSettings& GetElementSettings(ElementType elementType) const = 0;
    virtual Vec2 GetBombGroupOffset(TileSizeType sizeType) const = 0;

    Vec2 WorldSize(Vec2Int size) const { return GridSizeInWorldSpace() * size.ToFloat(); }
    const Material& SpriteDefaultMaterial() const { return SharedMaterials().Plain; }
    const Material& BlurMaterial() const { return SharedMaterials().Blurred; }
    const Material& InfrequentShineMaterial() const { return SharedMaterials().InfrequentShine; }
};

} // namespace Driftwood
