/*
 * Keeps the tiles of the match bar in order and finds the triples among them. Add places a tile,
 * clears a triple if the tile completes one, damages the neighbours of that triple and then
 * announces the change. Cleared tiles keep their place until RemoveTile is called, so searches
 * have to step over them.
 */
#include "gameplay/matchbar/MatchBarModel.h"

#include "economy/shop/IShopModel.h"

#include <ranges>

namespace Driftwood {
namespace {

using GameplayConstants::TileMatchAmount;

bool IsUncleared(const ITileModel* tile) {
    return !tile->Cleared();
}

} // namespace

// The bar starts extended if the permanent extension was bought before. The first offer of that
// type decides, so the list must hold at least one.
MatchBarModel::MatchBarModel(const IShopModel& shopModel)
    : _extended(shopModel.OffersByType().At(IapType::PermanentMatchBarExtension).front()->AlreadyBought().Value()) {}

// The tile is inserted before the count, so it is part of its own triple. Listeners are told last
// and see the tiles already cleared.
std::vector<TilePendingResult> MatchBarModel::Add(ITileModel& tileModel) {
    _tiles.insert(PlaceFor(tileModel), &tileModel);
    std::vector<TilePendingResult> results = TryClear(tileModel);
    PublishChange();
    return results;
}

// Returns the position to insert at. With A, A, B in the bar, a further A sorted by subtype goes
// to index 2, and a C that matches none of them goes to the end, but before any trailing
// AlwaysLast tiles.
std::vector<ITileModel*>::iterator MatchBarModel::PlaceFor(const ITileModel& tile) {
    const auto afterLast = [this](auto predicate) {
        // The base of a reverse iterator points one past the tile found, or to begin() if none was
        // found.
        return std::find_if(_tiles.rbegin(), _tiles.rend(), predicate).base();
    };
    const TileSortingStrategyType strategy = tile.TileSortingStrategy();
    if (strategy == TileSortingStrategyType::AlwaysLast) return _tiles.end();
    if (strategy == TileSortingStrategyType::BySubType) {
        const auto afterEquals = afterLast([&tile](const ITileModel* other) { return other->CanMatchWith(tile); });
        if (afterEquals != _tiles.begin()) return afterEquals;
    }
    return afterLast(
        [](const ITileModel* other) { return other->TileSortingStrategy() != TileSortingStrategyType::AlwaysLast; });
}

std::vector<TilePendingResult> MatchBarModel::TryClear(const ITileModel& tile) {
    if (CountMatchableTiles(tile) < TileMatchAmount) return {};
    std::vector<TilePendingResult> results;
    // Takes the three leftmost matches, in bar order, so the first result marks the triple's left
    // end.
    for (ITileModel* other : _tiles)
        if (results.size() < TileMatchAmount && other->CanMatchWith(tile))
            results.push_back({TileClearType::FinalClear, other});
    for (const TilePendingResult& result : results) result.TileModel->SetCleared(true);

    // Cleared tiles of earlier triples are skipped, so the damage reaches the nearest tile still
    // in play. It adds a result only if the tile reports a clear type.
    const auto damageFirstUncleared = [&results](auto from, auto to) {
        const auto neighbour = std::find_if(from, to, IsUncleared);
        if (neighbour == to) return;
        if (const auto clearType = (*neighbour)->ApplyCollateralDamage()) results.push_back({*clearType, *neighbour});
    };
    const auto first = std::ranges::find(_tiles, results.front().TileModel);
    // Relies on the triple standing side by side. In X, A, A, A, Y the triple starts at index 1,
    // so the search to the left begins at X and the one to the right at 1 + 3 = 4, which is Y.
    damageFirstUncleared(std::reverse_iterator{first}, _tiles.rend());
    damageFirstUncleared(first + TileMatchAmount, _tiles.end());
    return results;
}

void MatchBarModel::RemoveTile(ITileModel& tileModel) {
    std::erase(_tiles, &tileModel);
    PublishChange();
}

bool MatchBarModel::IsFull() const {
    return std::ranges::count_if(_tiles, IsUncleared) >= MaxSize();
}

bool MatchBarModel::AnyClearedMatchableTilesBefore(const std::vector<TilePendingResult>& results) const {
    if (results.empty()) return false;
    auto lowest = _tiles.end();
    for (const TilePendingResult& result : results) {
        const auto place = std::ranges::find(_tiles, result.TileModel);
        // A result whose tile has already left the bar makes the whole answer false.
        if (place == _tiles.end()) return false;
        lowest = std::min(lowest, place);
    }
    return std::any_of(_tiles.begin(), lowest,
                       [](const ITileModel* tile) { return tile->Cleared() && tile->IsMatchable(); });
}

int MatchBarModel::CountMatchableTiles(const ITileModel& tileModel) const {
    return static_cast<int>(
        std::ranges::count_if(_tiles, [&](const ITileModel* other) { return other->CanMatchWith(tileModel); }));
}

void MatchBarModel::PublishChange() {
    // The indices are renewed before the event, so its listeners read positions that match the
    // list.
    for (size_t i = 0; i < _tiles.size(); ++i) _tiles[i]->MatchBarIndex().SetValue(static_cast<int>(i));
    _onMatchBarUpdated.Publish();
}

} // namespace Driftwood
