/*
 * Checks which tile the strategy chooses when it follows its plan and when it slips. A case lays
 * out a small board, may tap one tile into the match bar, and then asks for a choice with a
 * mistake rate of 0 or 1. Seeds 1 to 8 go into both the level and the strategy, so a choice has to
 * hold whatever the random numbers are.
 */
#include "driver/Strategy.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "support/TestLevels.h"

namespace Driftwood {
namespace {

constexpr const char* KBarTaught = R"({"Tutorial": {"MatchBarTutorialComplete": true}})";

/// The kind of a tile as TestTile writes it.
char KindOf(const ITileModel& tile) {
    if (tile.ElementType() == ElementType::IceTile) return '#';
    // Sub type 2 gives 'C', or 'c' when the tile is frozen.
    const char kind = static_cast<char>('A' + tile.SubType());
    return TileModelExtensions::IsFrozen(tile) ? static_cast<char>(std::tolower(kind)) : kind;
}

TEST(Strategy, ASlipTakesWhatMatchesTheBarAndNeverAnObstacleWhileAnotherTileIsFree) {
    // Tile 5 is tapped first. Tile 2 hides the last C, so no C triple is in sight, and the plan goes for the Ds.
    const std::vector<TestTile> hiddenThird{{'C', {0, 0, 0}}, {'C', {2, 0, 0}}, {'D', {0, 0, 1}},
                                            {'D', {4, 0, 0}}, {'D', {6, 0, 0}}, {'C', {8, 0, 0}}};
    // Tile 1 is the only C in reach once tile 5 is in the bar. Frozen, it counts as an obstacle,
    // so even a slip has to settle for a D.
    std::vector<TestTile> frozenMatch = hiddenThird;
    frozenMatch[1].Kind = 'c';
    // Ice covers every C.
    const std::vector<TestTile> onlyIce{{'C', {0, 0, 0}}, {'C', {2, 0, 0}}, {'C', {4, 0, 0}}, {'#', {1, 0, 1}, 4}};
    // The first two rows share a board and differ only in the mistake rate: at 0 the plan's D is
    // taken, at 1 the C that matches the bar.
    const struct {
        const char* board;
        std::vector<TestTile> tiles;
        float mistakes;
        // Index into the tiles of the one to tap first. Without it the bar stays empty, as on the
        // ice board, where the ice is the only tile that is free.
        std::optional<int> firstTap;
        char chosen;
    } cases[] = {
        {"hidden third", hiddenThird, 0, 5, 'D'},
        {"hidden third", hiddenThird, 1, 5, 'C'},
        {"frozen match", frozenMatch, 1, 5, 'D'},
        {"only ice", onlyIce, 1, std::nullopt, '#'},
    };
    for (const auto& [board, tiles, mistakes, firstTap, chosen] : cases)
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            Game game{OnLevel(LevelText(tiles), seed, KBarTaught)};
            game.Settle();
            if (firstTap) game.TapTile(*firstTap);
            game.Settle();
            Strategy strategy{seed, mistakes};
            const ITileModel* tile = strategy.Choose(game.BoardTiles(), game.Resolve<IMatchBarModel>(), false);
            ASSERT_NE(tile, nullptr) << board;
            EXPECT_EQ(KindOf(*tile), chosen) << board << " with mistakes " << mistakes << ", seed " << seed;
        }
}

} // namespace
} // namespace Driftwood
