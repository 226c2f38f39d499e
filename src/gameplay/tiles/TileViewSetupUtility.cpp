/*
 * Translates a tile's type, modifier and size into calls on its view. Setup first does what all
 * tiles need, then takes the ice path or the path shared by faces and quest resources. Views are
 * reused from a pool, so features a tile lacks are switched off explicitly rather than assumed to
 * be off. A new visual feature needs a setting in both paths.
 */
#include "gameplay/tiles/TileViewSetupUtility.h"

#include "meta/quests/IQuestsConfig.h"

namespace Driftwood::TileViewSetupUtility {
namespace {

using Modifier = MatchableTileModifierType;

Sprite IconOf(const ITileModel& tile, const ITilesConfig& tiles, const IQuestsConfig& quests) {
    if (tile.ElementType() == ElementType::QuestResource)
        return quests.QuestItems().At(static_cast<QuestItemType>(tile.SubType())).TileSettings.Sprite;
    // A negative sub type means the face isn't decided yet and gets the random icon. Otherwise it
    // is an index from 0, so 3 picks the fourth face, and one past the end throws.
    return tile.SubType() < 0 ? tiles.RandomIcon() : tiles.Tiles().at(tile.SubType()).Sprite;
}

void SetupMatchableTile(TileView& view, const ITilesConfig& tiles, const IQuestsConfig& quests, const ITileModel& tile,
                        TileSizeType size) {
    // There is one modifier per tile, so mystery, frozen and bomb looks exclude each other here.
    const Modifier modifier = MatchableTileModifierTypeExtensions::GetModifierType(tile);
    const bool frozen = modifier == Modifier::Frozen;
    // A mystery tile changes its body as well as hiding its icon; other tiles take the body of
    // their element type.
    view.ApplySizeSettings(modifier == Modifier::Mystery
                               ? tiles.MysteryTileSettings().GetSizeSettings(size)
                               : tiles.GetElementSettings(tile.ElementType()).GetSizeSettings(size));
    // Set for tiles without ice too; OverlayVisible below decides whether it shows.
    view.SetOverlaySprite(tiles.FrozenTileSettings().GetSprite(size));
    view.SetBombGroupOffset(tiles.GetBombGroupOffset(size));

    view.SetIconSprite(IconOf(tile, tiles, quests));
    view.SetTileMaterial(tile.ElementType() == ElementType::QuestResource ? tiles.InfrequentShineMaterial()
                                                                          : tiles.SpriteDefaultMaterial());
    view.SetIconVisible(modifier != Modifier::Mystery);
    view.SetBombOverlayVisible(modifier == Modifier::Bomb);
    // Reads 0 on a tile without a bomb, where the hidden group keeps the number out of sight.
    view.SetBombTurnsLeft(tile.GetIntProperty(MatchableTileProperties::Bomb));
    view.SetIsIce(frozen);
    // The face behind the ice is blurred, and gets the plain material back when the tile is set up
    // again after its release.
    view.OverlayVisible(frozen, frozen ? tiles.BlurMaterial() : tiles.SpriteDefaultMaterial());
    view.SetBombActiveEffectVisible(false);
    // Both effects start off, whatever the count; the presenter's subscription to the turns
    // decides about the warning.
    view.SetBombWarningEffectVisible(false);
}

void SetupIceTile(TileView& view, const ITilesConfig& tiles, TileSizeType size) {
    view.ApplySizeSettings(tiles.GetElementSettings(ElementType::IceTile).GetSizeSettings(size));
    // Ice has no face, so whatever icon the view had before is hidden rather than replaced.
    view.SetIconVisible(false);
    view.OverlayVisible(false, tiles.SpriteDefaultMaterial());
    view.SetIsIce(true);
    // Also hides any sparks or pulse left on, since they sit inside the bomb group.
    view.SetBombOverlayVisible(false);
}

} // namespace

void Setup(TileView& view, const ITilesConfig& tilesConfig, const IQuestsConfig& questsConfig,
           const ITileModel& model) {
    Setup(view, tilesConfig, questsConfig, model, model.Position().z, model.Size());
}

void Setup(TileView& view, const ITilesConfig& tilesConfig, const IQuestsConfig& questsConfig, const ITileModel& model,
           int sortingOrder, Vec2Int size) {
    view.SetHitBoxSize(tilesConfig.WorldSize(size));
    view.SetSortingOrder(sortingOrder);
    view.DisableTrail();
    // Throws unless the size is a square of 2, 3 or 4 cells.
    const TileSizeType sizeType = TileSizeTypeExtensions::ToTileSizeType(size);
    // Quest resources take the second path too, as they differ from faces only in icon, body and
    // material.
    if (model.ElementType() == ElementType::IceTile)
        SetupIceTile(view, tilesConfig, sizeType);
    else
        SetupMatchableTile(view, tilesConfig, questsConfig, model, sizeType);
}

} // namespace Driftwood::TileViewSetupUtility
