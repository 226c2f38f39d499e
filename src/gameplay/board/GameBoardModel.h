/*
 * Stores the board twice, by cell for lookup and as a list of places that holds the order through
 * removals. The vacant places are pointers into that list, so it must not grow after the
 * constructor has filled it. The tiles come from the factory and are held by plain pointers, so
 * they have to outlive their stay on the board.
 */
#pragma once

#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/tiles/ITilesConfig.h"
#include "meta/quests/IQuestProvider.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class GameBoardModel final : public Implements<IGameBoardModel> {
public:
    /// Deals and builds the whole board.
    GameBoardModel(const ILevelModel& level, const ITilesConfig& tilesConfig, ITileModelFactory& factory,
                   const IQuestProvider& quests);

    // A live view: a loop that removes or adds tiles has to run over TileList() instead.
    const OrderedMap<Vec3Int, ITileModel*>& Tiles() const override { return _tiles; }
    const Stream<>& OnBoardStateChanged() const override { return _onBoardStateChanged; }
    const OrderedMap<ElementType, int>& ElementTypeCount() const override { return _elementTypeCount; }
    void RemoveTile(ITileModel& tileModel) override;
    void AddTile(ITileModel& tileModel) override;
    void ReShuffleBoard() override;

private:
    void AssignQuestResourcesToTiles(const IQuestModel& quest, int levelNumber);
    std::vector<ITileModel*> MatchableTiles() const;
    int& CountOf(const ITileModel& tile);
    int HighestFreeLayer(const ITileModel& tile) const;
    void UpdateBlockedState();
    void PublishChange();

    OrderedMap<Vec3Int, ITileModel*> _tiles;
    /// The places of the board order; null where a tile has been removed.
    std::vector<ITileModel*> _places;
    /// Most recently vacated last.
    std::vector<ITileModel**> _vacantPlaces;
    OrderedMap<ElementType, int> _elementTypeCount;
    Subject<> _onBoardStateChanged;
};

} // namespace Driftwood
