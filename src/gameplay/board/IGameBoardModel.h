#pragma once

#include "gameplay/tiles/ITileModel.h"

namespace Driftwood {

/// The tiles that are still on the board. Every change updates their blocked states before it is published.
class IGameBoardModel {
public:
    virtual ~IGameBoardModel() = default;

    /// By cell, in board order: that of the level's elements. A tile that is put back takes the place of the one that
    /// was removed last.
    virtual const OrderedMap<Vec3Int, ITileModel*>& Tiles() const = 0;
    virtual const Stream<>& OnBoardStateChanged() const = 0;
    /// Quest tiles count as matchable ones. Only the kinds that the level has are keys.
    virtual const OrderedMap<ElementType, int>& ElementTypeCount() const = 0;
    virtual void RemoveTile(ITileModel& tileModel) = 0;
    /// On its own layer if there is room, else on the highest one below that has.
    virtual void AddTile(ITileModel& tileModel) = 0;
    /// Deals the matchable tiles' faces again among them, keeping equal ones fairly close in the order.
    virtual void ReShuffleBoard() = 0;

    /// A copy of the tiles in board order, which changes to the board don't affect.
    std::vector<ITileModel*> TileList() const {
        std::vector<ITileModel*> tiles;
        for (const auto& [cell, tile] : Tiles()) tiles.push_back(tile);
        return tiles;
    }
};

/// The area that a tile covers, in grid units.
inline Rect GridRect(Vec3Int position, Vec2Int size) {
    const Vec2 corner = Vec2Int{position.x, position.y}.ToFloat();
    return {corner, corner + size.ToFloat()};
}

} // namespace Driftwood
