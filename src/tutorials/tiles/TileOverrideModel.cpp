/*
 * Picks tiles from the board and overrides their blocked state for a tutorial step. The selective
 * operations gather tiles with BoardTilesWhere and hand them to EnableOnly, which frees them and
 * blocks the rest of a given set. An empty selection clears the shared override flag, and
 * UpdateBlockState then brings back the board's own rules.
 */
#include "tutorials/tiles/TileOverrideModel.h"

#include "foundation/logging/ILogger.h"
#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/tiles/ITileModel.h"
#include "tutorials/steps/ITutorialStateModel.h"

namespace Driftwood {

TileOverrideModel::TileOverrideModel(IGameBoardModel& boardModel, IMatchBarModel& matchBarModel,
                                     ITutorialStateModel& tutorialState, ILogger& logger)
    : _boardModel(boardModel),
      _matchBarModel(matchBarModel),
      _tutorialState(tutorialState),
      _logger(logger.SetTag("Tutorial")) {}

void TileOverrideModel::EnableOnlyLastElementType(ElementType type) {
    EnableOnlyLastElementWhere([type](const ITileModel& tile) { return tile.ElementType() == type; });
}

void TileOverrideModel::Enable3LastMatchableTiles() {
    Tiles rest = BoardTilesWhere(&ITileModel::IsMatchable);
    Tiles chosen;
    // Each pass moves the highest remaining sub type to `chosen`: 5, 2, 5, 9 gives 9, 5, 5. Among
    // equals max_element returns the first, so the earlier tile in board order wins. With fewer
    // than three matchable tiles the loop ends when `rest` is empty.
    while (chosen.size() < 3 && !rest.empty()) {
        const auto highest = std::ranges::max_element(rest, {}, &ITileModel::SubType);
        chosen.push_back(*highest);
        rest.erase(highest);
    }
    EnableOnly(chosen, _boardModel.TileList());
}

void TileOverrideModel::EnableTilesWithSameTypeFromMatchBar() {
    const auto& bar = _matchBarModel.Tiles();
    const auto isLikeFirst = [&bar](const ITileModel& tile) {
        // An empty bar matches no tile, which spares front() and leads EnableOnly into its
        // fallback.
        return !bar.empty() && tile.IsSameSubType(*bar.front());
    };
    EnableOnly(BoardTilesWhere(isLikeFirst), _boardModel.TileList());
}

void TileOverrideModel::EnableAllMatchableTilesOfFirstSubType() {
    const Tiles matchable = BoardTilesWhere(&ITileModel::IsMatchable);
    const auto isLikeFirst = [&matchable](const ITileModel& tile) {
        // The order of the two tests matters: front() is read only for a matchable tile, and then
        // `matchable` holds at least that one.
        return tile.IsMatchable() && tile.IsSameSubType(*matchable.front());
    };
    // Passing the matchable tiles and not the whole board is what leaves the others untouched.
    EnableOnly(BoardTilesWhere(isLikeFirst), matchable);
}

void TileOverrideModel::EnableTilesAt_Z_Level(int zLevel) {
    EnableOnly(BoardTilesWhere([zLevel](const ITileModel& tile) { return tile.Position().z == zLevel; }),
               _boardModel.TileList());
}

void TileOverrideModel::EnableOnlyLastElementWhere(const Predicate& predicate) {
    const Tiles candidates = BoardTilesWhere(predicate);
    // An empty list is passed on as it is, so that EnableOnly reports it.
    EnableOnly(candidates.empty() ? Tiles{} : Tiles{candidates.back()}, _boardModel.TileList());
}

void TileOverrideModel::EnableAll() {
    for (ITileModel* tile : _boardModel.TileList()) tile->OverrideBlockState(false);
}

void TileOverrideModel::DisableAll() {
    for (ITileModel* tile : _boardModel.TileList()) tile->OverrideBlockState(true);
}

void TileOverrideModel::DisableHitBoxes() {
    for (ITileModel* tile : _boardModel.TileList()) tile->SetInteractionDisabled(true);
}

void TileOverrideModel::EnableHitBoxes() {
    for (ITileModel* tile : _boardModel.TileList()) tile->SetInteractionDisabled(false);
}

void TileOverrideModel::UpdateBlockState() {
    if (_tutorialState.IsOverriding()) return;
    for (ITileModel* tile : _boardModel.TileList()) {
        tile->UpdateBlockedState();
        // A tile that stays blocked has to be told too, or it would keep the tutorial's darker tint.
        tile->OverrideBlockState(tile->IsBlocked().Value());
    }
}

TileOverrideModel::Tiles TileOverrideModel::BoardTilesWhere(const Predicate& predicate) const {
    // Filters a copy, so the board keeps its tiles. The order is kept too, and the callers that
    // take front() or back() depend on it.
    Tiles tiles = _boardModel.TileList();
    std::erase_if(tiles, [&predicate](const ITileModel* tile) { return !predicate(*tile); });
    return tiles;
}

void TileOverrideModel::EnableOnly(const Tiles& chosen, const Tiles& among) {
    if (chosen.empty()) {
        _logger.Error("The board has no tile for this step of the tutorial");
        // Without this the call below would return at once and leave the previous step's blocking
        // in place. The tutorial isn't finalized here, so its counter goes on.
        _tutorialState.UnsetOverriding();
        return UpdateBlockState();
    }
    // The argument is the blocked state: true for a tile that isn't found among the chosen.
    for (ITileModel* tile : among) tile->OverrideBlockState(std::ranges::find(chosen, tile) == chosen.end());
}

} // namespace Driftwood
