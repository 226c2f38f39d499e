/*
 * Declares the tile operations of the tutorials. The model remembers no selection: each call reads
 * the board's current list, so a later call simply overwrites the states set by an earlier one.
 * The flag in the tutorial state is shared with the tutorials, which set it before their steps
 * run.
 */
#pragma once

#include "platform/di/Implements.h"
#include "tutorials/tiles/ITileOverrideModel.h"

#include <vector>

namespace Driftwood {

class IGameBoardModel;
class ILogger;
class IMatchBarModel;
class ITutorialStateModel;

class TileOverrideModel final : public Implements<ITileOverrideModel> {
public:
    TileOverrideModel(IGameBoardModel& boardModel, IMatchBarModel& matchBarModel, ITutorialStateModel& tutorialState,
                      ILogger& logger);

    void EnableOnlyLastElementType(ElementType type) override;
    void Enable3LastMatchableTiles() override;
    void EnableTilesWithSameTypeFromMatchBar() override;
    void EnableAllMatchableTilesOfFirstSubType() override;
    void EnableTilesAt_Z_Level(int zLevel) override;
    void EnableOnlyLastElementWhere(const Predicate& predicate) override;
    void EnableAll() override;
    void DisableAll() override;
    void DisableHitBoxes() override;
    void EnableHitBoxes() override;
    void UpdateBlockState() override;

private:
    using Tiles = std::vector<ITileModel*>;

    // The pointers belong to the board, so the list is meant for use within one call.
    Tiles BoardTilesWhere(const Predicate& predicate) const;
    /// Blocks the rest of `among`.
    void EnableOnly(const Tiles& chosen, const Tiles& among);

    IGameBoardModel& _boardModel;
    IMatchBarModel& _matchBarModel;
    ITutorialStateModel& _tutorialState;
    // Refers to what SetTag returned in the constructor, which has to outlive this model.
    ILogger& _logger;
};

} // namespace Driftwood
