/*
 * Checks the rules of the tile board and the match bar, from reading a level to the order in which
 * tiles are drawn. The first tests look at parsed level data; the later ones build a Game from a
 * short level text, move tiles through their models or by simulated touches, and read the outcome
 * back from the board and the bar. EachOf and PictureOf turn lists of tiles into plain values that
 * one matcher can compare. Tiles are named by their place in the level text.
 */
#include "gameplay/board/IGameBoardModel.h"
#include "gameplay/board/TileDeal.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/ITilesConfig.h"
#include "gameplay/tiles/TileView.h"
#include "platform/Engine.h"
#include "platform/assets/ConfigReader.h"
#include "platform/scene/Stage.h"
#include "support/TestEngine.h"
#include "support/TestLevels.h"

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

LevelData Parse(const std::string& text) {
    return ConfigReader::Parse("level", text).As<LevelData>();
}

// The results keep the order of the tiles. std::invoke lets the projection be a lambda or a member
// such as &ITileModel::Id, and decay stores a copy even where it returns a reference.
template <class TProject>
auto EachOf(const std::vector<ITileModel*>& tiles, TProject project) {
    std::vector<std::decay_t<std::invoke_result_t<TProject, ITileModel*>>> values;
    for (ITileModel* tile : tiles) values.push_back(std::invoke(project, tile));
    return values;
}

// std::exchange hands back the previous tile's state while storing this one's, so a bracket is
// written only where the state changes. Three cleared tiles of sub type 0 and a free one of sub
// type 1 give "[AAA]B"; a run still open at the end is closed by the return.
std::string PictureOf(const std::vector<ITileModel*>& bar) {
    std::string picture;
    bool bracketed = false;
    for (const ITileModel* tile : bar) {
        if (std::exchange(bracketed, tile->Cleared()) != tile->Cleared()) picture += bracketed ? '[' : ']';
        const int first = TileModelExtensions::IsFrozen(*tile) ? 'a' : 'A';
        picture += tile->ElementType() == ElementType::IceTile ? '#' : static_cast<char>(first + tile->SubType());
    }
    return bracketed ? picture + ']' : picture;
}

TEST(LevelData, RefusesBoardsThatCannotBePlayed) {
    // Renames the first tile's bomb countdown to TileType, so that its list of int properties
    // holds that name twice.
    std::string repeatedName = LevelText({{'A', {0, 0, 0}, 2, false, 3}, {'A', {2, 0, 0}}, {'A', {4, 0, 0}}});
    repeatedName.replace(repeatedName.find("Bomb"), 4, "TileType");
    // The first two cases differ in what is short: "****" is no multiple of three, while "AB*" has
    // three tiles, but A and B each lack two and a single open tile cannot supply four.
    const struct {
        std::string level;
        const char* reason;
    } cases[] = {
        {LevelText(Spread("****")), "_elements: expected whole triples"},
        {LevelText(Spread("AB*")), "whole triples of the fixed types"},
        {LevelText(Spread("ZZZ")), "_elements[0]: expected a TileType"},
        {LevelText(Spread("***"), 0), "a tile type to deal"},
        {LevelText({{'*'}, {'*'}, {'*', {2, 0, 0}}}), "_elements[1]._position"},
        {LevelText({{'*', {}, 5}}), "_elements[0]._size"},
        {LevelText({}), "at least one element"},
        {repeatedName, "_intProperties[1]._name"},
    };
    for (const auto& [level, reason] : cases)
        EXPECT_THAT([&] { Parse(level); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

TEST(Board, DealsWholeTriplesEvenly) {
    // Open tiles first complete the fixed types, and what is left forms new triples. In
    // "CCF******" one tile goes to C and two to F, and the other three make a third group; in
    // "AB*******" four complete A and B, and the last three must join one of them, as there is
    // only one type to deal.
    const struct {
        const char* tiles;
        int types;
        std::vector<int> groupSizes;
    } cases[] = {
        {"************", 4, {3, 3, 3, 3}}, {"************", 2, {6, 6}}, {"CCF******", 3, {3, 3, 3}},
        {"AAAA*****", 2, {3, 6}},          {"AB*******", 1, {3, 6}},    {"***#***", 9, {3, 3}},
    };
    const TestEngine engine;
    for (const auto& [tiles, types, groupSizes] : cases) {
        const LevelData level = Parse(LevelText(Spread(tiles), types));
        std::map<int, int> counts;
        // Dealt and fixed types share one count, because only their sum has to come in whole
        // triples.
        for (const int type : GenerateTileTypes(level, 10)) ++counts[type];
        for (const int type : level.FixedTypes()) ++counts[type];
        std::vector<int> sizes;
        for (const auto& [type, count] : counts) sizes.push_back(count);
        EXPECT_THAT(sizes, testing::UnorderedElementsAreArray(groupSizes)) << tiles;
    }
}

TEST(Board, BlocksByOverlapAndPutsTilesBackInOrder) {
    // 2 lies across 0 and 1; 3 only touches 1; 4 and 5 overlap on one layer.
    const Game game{OnLevel(LevelText(
        {{'A', {0, 0, 0}}, {'A', {2, 0, 0}}, {'A', {1, 1, 1}}, {'B', {4, 0, 1}}, {'B', {0, 6, 0}}, {'B', {1, 6, 0}}}))};
    // This list is a snapshot whose indices stay valid while tiles come and go; blocked() reads
    // the board anew, so its results shift once a tile has left.
    const std::vector<ITileModel*> tiles = game.BoardTiles();
    const auto blocked = [&] {
        return EachOf(game.BoardTiles(), [](ITileModel* tile) { return tile->IsBlocked().Value(); });
    };
    EXPECT_THAT(blocked(), ElementsAre(true, true, false, false, true, true));

    tiles[2]->MoveToMatchBar();
    EXPECT_THAT(blocked(), ElementsAre(false, false, false, true, true));

    tiles[0]->MoveToMatchBar();
    tiles[2]->MoveToGameBoard();
    EXPECT_THAT(EachOf(game.BoardTiles(), &ITileModel::Id), ElementsAre(2, 1, 3, 4, 5));
    EXPECT_TRUE(tiles[1]->IsBlocked().Value());
    EXPECT_EQ(game.Resolve<IGameBoardModel>().ElementTypeCount().At(ElementType::MatchableTile), 5);
}

TEST(Board, ATapMovesTheTileThatIsSeenUnderTheFinger) {
    // The middle of the lower tile is covered by the upper one, which comes first in the level.
    Game game{OnLevel(LevelText({{'A', {1, 1, 1}}, {'A', {0, 0, 0}, 4}, {'A', {4, 0, 0}}}))};
    game.Settle();
    const std::vector<ITileModel*> tiles = game.BoardTiles();
    const Vec2 covered = game.PositionOf(*tiles[1]);
    // In level units the centres are (2, 2) and (5, 1), so this point is (3.65, 1.45): still on
    // the lower tile, which spans 0 to 4, but beside the upper one, which spans 1 to 3. A touch
    // there does nothing until the upper tile has gone.
    const Vec2 rim = Lerp(covered, game.PositionOf(*tiles[2]), 0.55f);
    game.Flick(rim);
    EXPECT_THAT(game.BarTiles(), testing::IsEmpty());
    game.Flick(covered);
    EXPECT_THAT(game.BarTiles(), ElementsAre(tiles[0]));
    game.Flick(rim);
    EXPECT_THAT(game.BarTiles(), ElementsAre(tiles[0], tiles[1]));
}

TEST(Board, ShuffleMovesFacesButKeepsThem) {
    const Game game{OnLevel(LevelText(Spread("AAABBBCCC#DDDEEEfff")))};
    const auto before = EachOf(game.BoardTiles(), &ITileModel::SubType);
    game.Resolve<IGameBoardModel>().ReShuffleBoard();
    const auto after = EachOf(game.BoardTiles(), &ITileModel::SubType);
    EXPECT_NE(after, before);
    EXPECT_THAT(after, testing::UnorderedElementsAreArray(before));
}

TEST(MatchBar, PlacesAndClears) {
    // The tiles are added in this order. # is ice, lower case is frozen, brackets mark what is cleared.
    const struct {
        std::string added;
        const char* expected;
        bool full = false;
    } cases[] = {
        {"ABA", "AAB"},
        {"AABA", "[AAA]B"},
        {"AA#A", "[AAA#]"},
        {"#AA#A", "[#AAA#]"},
        {"AAc#", "AA#c"},
        {"DAAbA", "D[AAA]B"},
        {"aAA", "AAa"},
        {"AAABA", "[AAA]BA"},
        {"#AAABBB", "[#AAABBB]"},
        {"AAABCDBC", "[AAA]BBCCD"},
        {"ABCABC", "AABBCC", true},
    };
    for (const auto& [added, expected, full] : cases) {
        // Open tiles bring the matchable ones up to 18, so that each type can be dealt in whole
        // triples. "ABA" gets 15 of them, placed behind the tiles under test, which keep the first
        // indices.
        const auto matchable = added.size() - std::ranges::count(added, '#');
        const Game game{OnLevel(LevelText(Spread(added + std::string(18 - matchable, '*')), 6))};
        const std::vector<ITileModel*> tiles = game.BoardTiles();
        for (size_t i = 0; i < added.size(); ++i) tiles[i]->MoveToMatchBar();
        EXPECT_EQ(PictureOf(game.BarTiles()), expected) << added;
        EXPECT_EQ(game.Resolve<IMatchBarModel>().IsFull(), full) << added;
    }
}

TEST(Tile, BombCountsTurnsOnlyInTheBar) {
    std::vector<TestTile> tiles = Spread("ABBCCABCA");
    tiles[0].Bomb = 2;
    Game game{OnLevel(LevelText(tiles))};
    game.Settle();
    const ITileModel& bomb = *game.BoardTiles().front();
    std::vector<int> turnsLeft;
    // Tile 1 moves while the bomb is still on the board, and tile 0 is the bomb itself, so neither
    // turn counts; tiles 2 and 3 then take it from 2 to 0.
    for (const int id : {1, 0, 2, 3}) {
        game.TapTile(id);
        turnsLeft.push_back(bomb.GetIntProperty("Bomb"));
    }
    EXPECT_THAT(turnsLeft, ElementsAre(2, 2, 1, 0));
    EXPECT_EQ(game.Resolve<ILevelModel>().LevelFailFlag(), LevelFailReason::BombExploded);
    EXPECT_FALSE(game.BoardTiles().front()->GetIsSelectable());
}

TEST(Tile, ABombsCountIsSeenInFrontOfTheTilesThatCoverIt) {
    // The bomb's lower corner, where its count is, lies under the row in front and under a tile of the layer above.
    const std::vector<TestTile> tiles{{'A', {0, 2, 0}, 2, false, 5},
                                      {'A', {0, 0, 0}},
                                      {'A', {2, 0, 0}},
                                      {'B', {1, 1, 1}},
                                      {'B', {4, 0, 0}},
                                      {'B', {4, 2, 0}}};
    Game game{OnLevel(LevelText(tiles, 2))};
    game.Settle();
    ASSERT_TRUE(game.BoardTiles().front()->IsBlocked().Value());
    const TileView* bomb = game.Resolve<ITileViewPool>().SpawnedViews().at(game.BoardTiles().front());
    const std::span<const PlacedNode> drawn = Engine::Current().World().Arrange();
    const auto count = std::ranges::find_if(drawn, [bomb](const PlacedNode& placed) {
        return placed.Source->Get<Label>() && placed.Source->GetInParent<TileView>() == bomb;
    });
    ASSERT_NE(count, drawn.end());
    // Darkened with its tile, so that it is still told apart from a count of a free tile.
    EXPECT_EQ(count->Source->Get<Label>()->GetColor(), game.Resolve<ITilesConfig>().BlockedColor());

    const Rect seen = count->Where.LocalToScreen.BoundsOf(count->Where.LocalRect);
    std::vector<bool> drawnBefore;
    for (auto placed = drawn.begin(); placed != drawn.end(); ++placed) {
        const SpriteRenderer* sprite = placed->Source->Get<SpriteRenderer>();
        const TileView* owner = placed->Source->GetInParent<TileView>();
        if (sprite && owner && owner != bomb &&
            placed->Where.LocalToScreen.BoundsOf(sprite->LocalBounds()).Overlaps(seen))
            drawnBefore.push_back(placed < count);
    }
    // Each also passes on an empty list, so this makes sure that overlapping sprites were found at
    // all.
    EXPECT_GE(drawnBefore.size(), 2);
    EXPECT_THAT(drawnBefore, testing::Each(true));
}

} // namespace
} // namespace Driftwood
