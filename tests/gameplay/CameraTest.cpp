#include "gameplay/tiles/ITileModel.h"
#include "support/TestLevels.h"

namespace Driftwood {
namespace {

TEST(GameCamera, GoesBackForARevertedTileThatItHasLeftBehind) {
    // The first tile lies far to the left. Once the Bs on the right have gone, the board is no wider with it than the
    // camera's view, but lies elsewhere.
    const std::vector<TestTile> tiles{{'A', {0, 0, 0}},  {'A', {6, 0, 0}},  {'A', {8, 0, 0}},
                                      {'B', {16, 0, 0}}, {'B', {16, 2, 0}}, {'B', {16, 4, 0}}};
    Game game{OnLevel(LevelText(tiles), 1, R"({"PowerUpsSavegame": {"InventoryAmount": {"0": 1}}})")};
    game.Settle();
    const ITileModel& outlier = *game.BoardTiles().front();
    for (const int id : {0, 3, 4, 5}) {
        game.TapTile(id);
        game.Step(70);
    }
    game.Press("PowerUpBarView/_revertPowerUpButtonView");
    game.Step(120);
    ASSERT_TRUE(outlier.IsOnGameBoard());
    EXPECT_GT(game.PositionOf(outlier).x, 40);
}

} // namespace
} // namespace Driftwood
