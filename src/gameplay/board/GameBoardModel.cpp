/*
 * Builds the board from the level's elements and then keeps three things in step: the tiles by
 * cell, their places in the board order, and the counts by kind. RemoveTile leaves a vacant place
 * that AddTile later fills. Each change ends in PublishChange, so subscribers see the finished
 * state.
 */
#include "gameplay/board/GameBoardModel.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "gameplay/board/TileDeal.h"
#include "meta/quests/IQuestModel.h"

namespace Driftwood {

using EnumerableExtensions::Shuffle;
using GameplayConstants::TileMatchAmount;

GameBoardModel::GameBoardModel(const ILevelModel& level, const ITilesConfig& tilesConfig, ITileModelFactory& factory,
                               const IQuestProvider& quests) {
    const LevelData& data = level.Config().Data();
    std::vector<int> deck = GenerateTileTypes(data, static_cast<int>(tilesConfig.Tiles().size()));
    for (const BoardElementData& element : data.Elements) {
        // -1 leaves the face open and takes one from the deck, which has to hold one for each such
        // element. An element without the property gets face 0.
        int type = element.IntProperties.ValueOr(MatchableTileProperties::TileType, 0);
        if (element.ElementType == ElementType::MatchableTile && type == -1) {
            type = deck.back();
            deck.pop_back();
        }
        ITileModel& tile = factory.Create(type, element, *this);
        _tiles[element.Position] = _places.emplace_back(&tile);
        ++CountOf(tile);
    }
    if (const IQuestModel* quest = quests.QuestModel().Value()) AssignQuestResourcesToTiles(*quest, level.Number());
    UpdateBlockedState();
}

void GameBoardModel::AssignQuestResourcesToTiles(const IQuestModel& quest, int levelNumber) {
    const int stash = quest.GetLevelResourceStash(levelNumber).Value();
    if (stash <= 0) return;
    OrderedMap<int, std::vector<ITileModel*>> byType;
    for (ITileModel* tile : MatchableTiles()) byType[tile->SubType()].push_back(tile);
    const auto groups = EnumerableExtensions::OrderBy(std::vector(byType.begin(), byType.end()),
                                                      [](const auto& group) { return -std::ssize(group.second); });

    const auto resource = static_cast<int>(quest.GetQuestResourceForLevel(levelNumber));
    // A stash of 2 and a drop roll of 3 give 2 triples. If the faces have 9, 6 and 3 tiles, three
    // random tiles of the first and three of the second get the resource: at most one triple for
    // each face.
    int triplesLeft = std::min(stash, quest.GetDropRateForLevel(levelNumber).Random());
    for (const auto& [type, group] : groups) {
        if (triplesLeft-- <= 0) break;
        std::vector<ITileModel*> chosen = Shuffle(group);
        chosen.resize(std::min<size_t>(chosen.size(), TileMatchAmount));
        for (ITileModel* tile : chosen) tile->AssignQuestResource(resource);
    }
}

void GameBoardModel::RemoveTile(ITileModel& tileModel) {
    // Looked up before anything changes, so a tile that isn't there leaves the board as it was.
    // The tile must still have the position it was filed under, as that is the key to remove.
    const auto place = std::ranges::find(_places, &tileModel);
    if (place == _places.end()) throw std::logic_error("The tile is not on the board");
    *_vacantPlaces.emplace_back(&*place) = nullptr;
    --CountOf(tileModel);
    _tiles.Remove(tileModel.Position());
    PublishChange();
}

// Needs a place vacated by RemoveTile. With places a, b, c, removing a and then c and adding a
// again gives the order b, a.
void GameBoardModel::AddTile(ITileModel& tileModel) {
    tileModel.SetPosition({tileModel.Position().x, tileModel.Position().y, HighestFreeLayer(tileModel)});
    ++CountOf(tileModel);
    *_vacantPlaces.back() = &tileModel;
    _vacantPlaces.pop_back();
    // Filled anew from the places, because a plain insert would put the tile last in the order.
    _tiles.Clear();
    for (ITileModel* tile : _places)
        if (tile) _tiles[tile->Position()] = tile;
    PublishChange();
}

int GameBoardModel::HighestFreeLayer(const ITileModel& tile) const {
    // A tile from layer 2 that overlaps others on 2 and 1 lands on 0.
    for (int layer = tile.Position().z; layer >= 0; --layer) {
        const auto isInTheWay = [&](const auto& other) {
            return other.first.z == layer && other.second->Rect().Overlaps(tile.Rect());
        };
        if (std::ranges::none_of(_tiles, isInTheWay)) return layer;
    }
    throw std::logic_error("No layer has room for the tile");
}

void GameBoardModel::ReShuffleBoard() {
    constexpr int KReach = 6;
    const std::vector<ITileModel*> tiles = MatchableTiles();
    std::vector<int> sorted;
    sorted.reserve(tiles.size());
    for (const ITileModel* tile : tiles) sorted.push_back(tile->SubType());
    std::ranges::sort(sorted);
    std::vector<int> pool;
    for (const std::vector<int>& triple : Shuffle(EnumerableExtensions::ChunkBy(sorted, TileMatchAmount)))
        pool.insert(pool.end(), triple.begin(), triple.end());

    for (ITileModel* tile : std::views::reverse(tiles)) {
        // Picks among the first six faces left: from AAABBBCCC the first pick is A or B, which
        // keeps equal faces near each other. The pool holds just the tiles' own faces, so no
        // face's count changes.
        const auto picked = pool.begin() + Random().Range(0, std::min(KReach, static_cast<int>(pool.size())));
        tile->SetSubType(*picked);
        pool.erase(picked);
    }
    PublishChange();
}

std::vector<ITileModel*> GameBoardModel::MatchableTiles() const {
    std::vector<ITileModel*> tiles = TileList();
    // Leaves out quest tiles, which CountOf does count as matchable, so a reshuffle doesn't touch
    // their faces.
    std::erase_if(tiles, [](const ITileModel* tile) { return tile->ElementType() != ElementType::MatchableTile; });
    return tiles;
}

// One key for both kinds, so a tile that is counted as one and removed as the other still
// balances. Asking for a new kind adds its key.
int& GameBoardModel::CountOf(const ITileModel& tile) {
    return _elementTypeCount[tile.ElementType() == ElementType::QuestResource ? ElementType::MatchableTile
                                                                              : tile.ElementType()];
}

void GameBoardModel::UpdateBlockedState() {
    for (const auto& [cell, tile] : _tiles) tile->UpdateBlockedState();
}

void GameBoardModel::PublishChange() {
    UpdateBlockedState();
    _onBoardStateChanged.Publish();
}

} // namespace Driftwood
