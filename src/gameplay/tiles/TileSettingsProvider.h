/*
 * Finds the colours that stand for a tile by looking up its element type and sub type in the tile
 * and quest configs. It keeps no state of its own, so a tile whose type changes gets its new
 * colour on the next call.
 */
#pragma once

#include "gameplay/tiles/ITileModel.h"
#include "gameplay/tiles/ITileSettingsProvider.h"
#include "gameplay/tiles/ITilesConfig.h"
#include "meta/quests/IQuestsConfig.h"
#include "platform/core/Errors.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class TileSettingsProvider final : public Implements<ITileSettingsProvider> {
public:
    TileSettingsProvider(const ITilesConfig& tiles, const IQuestsConfig& quests) : _tiles(tiles), _quests(quests) {}

    Color GetTileIconColor(const ITileModel& tile) const override {
        switch (tile.ElementType()) {
        // at throws for an index outside the list, so the tile must have a real face by now, not a
        // negative sub type.
        case ElementType::MatchableTile: return _tiles.Tiles().at(tile.SubType()).MainColor;
        // Ice shows no icon, so the colour of its body stands in.
        case ElementType::IceTile: return GetTileColor(tile);
        case ElementType::QuestResource:
            return _quests.QuestItems().At(static_cast<QuestItemType>(tile.SubType())).TileSettings.MainColor;
        }
        throw ArgumentOutOfRange("ElementType", tile.ElementType());
    }

    Color GetTileColor(const ITileModel& tile) const override {
        return _tiles.GetElementSettings(tile.ElementType()).TileColor;
    }

private:
    const ITilesConfig& _tiles;
    const IQuestsConfig& _quests;
};

} // namespace Driftwood
