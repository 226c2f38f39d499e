#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/MatchBarView.h"
#include "gameplay/tiles/ITileModel.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/TileView.h"
#include "platform/core/RandomSource.h"
#include "presentation/progress/AnimationProgressModels.h"
#include "support/TestLevels.h"

#include <set>

namespace Driftwood {
namespace {

constexpr const char* KFullStock = R"({"PowerUpsSavegame": {"InventoryAmount": {"0": 9, "1": 2, "2": 9, "3": 1}},
                                       "Currencies": {"Currencies": {"0": 1000}},
                                       "Tutorial": {"MatchBarTutorialComplete": true}})";

/// Three layers in the three sizes, with every kind of tile among them.
std::string MixedLevel(RandomSource& random) {
    std::vector<TestTile> tiles;
    for (const auto [layer, size, across] : {std::array{0, 2, 6}, {1, 3, 3}, {2, 4, 2}})
        for (int i = 0; i < across * across; ++i) {
            const int kind = random.Range(0, 10);
            tiles.push_back({kind == 0 ? 'a' : '*',
                             {layer + i % across * size, layer + i / across * size, layer},
                             size,
                             kind == 1,
                             kind == 2 ? 9 : 0});
        }
    for (const int ice : {3, 20, 38, 46}) tiles[ice] = {'#', tiles[ice].Cell, tiles[ice].Size};
    return LevelText(tiles, 3, random.Range(0, 3) == 0);
}

/// One frame of a player who taps whatever can be tapped, as fast as the game can take it.
void ActAtRandom(Game& game, RandomSource& random) {
    const int roll = random.Range(0, 100);
    std::vector<ITileModel*> free = game.BoardTiles();
    std::erase_if(free, [](const ITileModel* tile) { return !tile->GetIsSelectable(); });
    if (roll < 25 && !free.empty())
        return game.Flick(game.PositionOf(*free[random.Range(0, static_cast<int>(free.size()))]));
    if (roll < 94) return game.Step();
    std::vector<Driver::Target> buttons = game.Targets();
    std::erase_if(buttons, [](const Driver::Target& target) {
        return !target.Name.starts_with("PowerUpBarView/") && target.Name != "RevivePanelView/_reviveButton";
    });
    if (!buttons.empty()) game.Flick(buttons[random.Range(0, static_cast<int>(buttons.size()))].Point);
}

void ExpectViewsWhereTheirModelsSay(const Game& game) {
    const auto& views = game.Resolve<ITileViewPool>().SpawnedViews();
    const auto expectAt = [&](const ITileModel* tile, Vec2 local) {
        const Node& node = views.at(tile)->Transform();
        EXPECT_TRUE(node.ActiveInHierarchy()) << "tile " << tile->Id();
        EXPECT_LT((node.LocalPosition() - local).Length() + (node.Scale() - Vec2{1, 1}).Length(), 0.01f)
            << "tile " << tile->Id();
    };
    for (const ITileModel* tile : game.BoardTiles())
        expectAt(tile, game.Resolve<ITilesConfig>().BoardToWorldPosition(tile->Position(), tile->Size()));
    for (int slot = 0; const ITileModel* tile : game.BarTiles()) {
        EXPECT_FALSE(tile->Cleared());
        expectAt(tile, game.Resolve<MatchBarView>().GetTilePosition(slot++));
    }
}

TEST(TileAnimations, SurviveRandomTapsAtAnyMoment) {
    for (uint64_t seed = 1; seed <= 40 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        RandomSource random{seed};
        Game game{OnLevel(MixedLevel(random), seed, KFullStock)};
        ILevelModel& level = game.Resolve<ILevelModel>();
        const size_t total = game.BoardTiles().size();
        std::vector<ITileModel*> seen;
        const Subscription watch = level.OnTileCleared().Subscribe([&seen](ITileModel* tile) { seen.push_back(tile); });
        for (int action = 0; action < 900 && !level.LevelEnded(); ++action) ActAtRandom(game, random);
        game.Step(60);
        game.Settle();
        game.Step(60);

        ExpectViewsWhereTheirModelsSay(game);
        const std::vector<ITileModel*> board = game.BoardTiles();
        for (const auto& tiles : {board, game.BarTiles()}) seen.insert(seen.end(), tiles.begin(), tiles.end());
        EXPECT_EQ(seen.size(), total);
        EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), total);
        const bool playable =
            std::ranges::any_of(board, [&](const ITileModel* tile) { return game.TapPointOf(*tile).has_value(); });
        EXPECT_TRUE(level.LevelEnded() || playable || !game.Panels().empty());
    }
}

TEST(TileAnimations, EndCleanlyWhenTheSceneIsUnloaded) {
    RandomSource random{7};
    Game game{
        OnLevel(MixedLevel(random), 7, R"({"PowerUpsSavegame": {"InventoryAmount": {"0": 99, "1": 99, "2": 99}}})")};
    for (int frames = 0; frames < 330; frames += 7) {
        game.StepUntil([&] { return !game.Resolve<IRaycastBlockerService>().IsBlocked(); }, "the restart");
        for (int frame = 0; frame < frames; ++frame) ActAtRandom(game, random);
        game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
    }
    game.Settle();
    ExpectViewsWhereTheirModelsSay(game);
}

TEST(TileAnimations, AThawedTileCompletesItsTriple) {
    Game game{OnLevel(LevelText(Spread("BBbAAACCC")))};
    game.Settle();
    for (const int id : {0, 1, 2, 3, 4, 5}) game.TapTile(id);
    game.Settle();
    EXPECT_THAT(game.BarTiles(), testing::IsEmpty());
    EXPECT_THAT(game.Audio().RecentClips, testing::Contains("ice_break"));
}

TEST(TileProgress, RunsOneFreeClearForEachRemove) {
    const Game game{OnLevel(LevelText(Spread("AAA")))};
    const auto clearOf = [&](int id) {
        return std::vector{TilePendingResult{TileClearType::FinalClear, game.BoardTiles()[id]}};
    };
    TileAnimationProgressModel tracker;
    std::string ran;
    const int first = tracker.Start(0);
    const int second = tracker.Start(0);
    tracker.Start(1);
    tracker.QueueWhenAllFinished(clearOf(1), [&] { ran += "blocked "; });
    tracker.QueueWhenAllFinished(clearOf(0), [&] { ran += "older "; });
    tracker.QueueWhenAllFinished(clearOf(0), [&] { ran += "younger "; });
    tracker.QueueWhenAllFinished(clearOf(2), [&] { ran += "idle "; });
    tracker.Remove(first);
    EXPECT_EQ(ran, "idle ");
    tracker.Remove(second);
    EXPECT_EQ(ran, "idle older ");
    tracker.Remove(second);
    EXPECT_EQ(ran, "idle older younger ");
}

} // namespace
} // namespace Driftwood
