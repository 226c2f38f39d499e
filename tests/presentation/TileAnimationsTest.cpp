/*
 * Plays whole levels frame by frame, with taps that arrive in the middle of flights, clears and
 * scene changes, and then compares the tile views with the models. The random tests build a level
 * from a seed and let the same generator choose the actions, so that a seed repeats its run. The
 * scripted ones use a single column or row of tiles, whose ids follow the order in which they are
 * listed. The last test drives the progress tracker directly, without any animation.
 */
#include "foundation/input/IRaycastBlockerService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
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
    // Gives 36, 9 and 4 tiles, 49 in all. Within a layer i runs row by row: in the first, i = 7 is
    // column 1 of row 1, which is cell (2, 2) before the layer's own offset.
    for (const auto [layer, size, across] : {std::array{0, 2, 6}, {1, 3, 3}, {2, 4, 2}})
        for (int i = 0; i < across * across; ++i) {
            // The upper bound is exclusive, so the draw is 0 to 9 and each of the three special
            // kinds turns up about once in ten tiles.
            const int kind = random.Range(0, 10);
            tiles.push_back({kind == 0 ? 'a' : '*',
                             {layer + i % across * size, layer + i / across * size, layer},
                             size,
                             kind == 1,
                             kind == 2 ? 9 : 0});
        }
    // Picks two tiles of the first layer and one from each of the others. Only cell and size are
    // carried over, so whatever special kind was drawn for them is dropped.
    for (const int ice : {3, 20, 38, 46}) tiles[ice] = {'#', tiles[ice].Cell, tiles[ice].Size};
    return LevelText(tiles, 3, random.Range(0, 3) == 0);
}

/// One frame of a player who taps whatever can be tapped, as fast as the game can take it.
void ActAtRandom(Game& game, RandomSource& random) {
    // Out of 100 rolls, 25 tap a tile, 69 let a frame pass and 6 press a button. With no
    // selectable tile the first group falls through to a plain step.
    const int roll = random.Range(0, 100);
    std::vector<ITileModel*> free = game.BoardTiles();
    std::erase_if(free, [](const ITileModel* tile) { return !tile->GetIsSelectable(); });
    if (roll < 25 && !free.empty())
        return game.Flick(game.PositionOf(*free[random.Range(0, static_cast<int>(free.size()))]));
    if (roll < 94) return game.Step();
    std::vector<Driver::Target> buttons = game.Targets();
    // Keeps to the power-ups and the revive button, so that the player never leaves the level
    // through some other button.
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
        // The errors in position and scale are added up, so a view left half shrunk fails even in
        // the right place.
        EXPECT_LT((node.LocalPosition() - local).Length() + (node.Scale() - Vec2{1, 1}).Length(), 0.01f)
            << "tile " << tile->Id();
    };
    for (const ITileModel* tile : game.BoardTiles())
        expectAt(tile, game.Resolve<ITilesConfig>().BoardToWorldPosition(tile->Position(), tile->Size()));
    const std::vector<ITileModel*> bar = game.BarTiles();
    const int slots = game.Resolve<IMatchBarModel>().MaxSize();
    // The place in the list is the slot: the bar has to be drawn in the model's order, closed up
    // from the first slot.
    for (int slot = 0; const ITileModel* tile : bar) {
        EXPECT_FALSE(tile->Cleared());
        expectAt(tile, game.Resolve<MatchBarView>().GetTilePosition(slot++, static_cast<int>(bar.size()), slots));
    }
}

TEST(TileAnimations, SurviveRandomTapsAtAnyMoment) {
    // Stops at the first seed that fails, and the trace below names it.
    for (uint64_t seed = 1; seed <= 40 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        RandomSource random{seed};
        Game game{OnLevel(MixedLevel(random), seed, KFullStock)};
        ILevelModel& level = game.Resolve<ILevelModel>();
        const size_t total = game.BoardTiles().size();
        std::vector<ITileModel*> seen;
        // Must stay alive during the play, since it collects the cleared tiles that neither the
        // board nor the bar lists any more.
        const Subscription watch = level.OnTileCleared().Subscribe([&seen](ITileModel* tile) { seen.push_back(tile); });
        for (int action = 0; action < 900 && !level.LevelEnded(); ++action) ActAtRandom(game, random);
        // Gives running flights and clears time to end, because the comparison below only holds
        // for a game at rest.
        game.Step(60);
        game.Settle();
        game.Step(60);

        ExpectViewsWhereTheirModelsSay(game);
        const std::vector<ITileModel*> board = game.BoardTiles();
        // Each tile must be in exactly one place: cleared, on the board or in the bar. The count
        // alone could hide an error: with one tile cleared twice and another lost it is still 49,
        // but the set then holds only 48.
        for (const auto& tiles : {board, game.BarTiles()}) seen.insert(seen.end(), tiles.begin(), tiles.end());
        EXPECT_EQ(seen.size(), total);
        EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), total);
        // The player must not be stuck: the level is over, some tile can be tapped, or a panel is
        // open.
        const bool playable =
            std::ranges::any_of(board, [&](const ITileModel* tile) { return game.TapPointOf(*tile).has_value(); });
        EXPECT_TRUE(level.LevelEnded() || playable || !game.Panels().empty());
    }
}

TEST(TileAnimations, EndCleanlyWhenTheSceneIsUnloaded) {
    RandomSource random{7};
    Game game{
        OnLevel(MixedLevel(random), 7, R"({"PowerUpsSavegame": {"InventoryAmount": {"0": 99, "1": 99, "2": 99}}})")};
    // Leaves the scene after 0, 7, 14 and so on up to 329 frames of play, so that the unload
    // strikes the animations at 48 different moments.
    for (int frames = 0; frames < 330; frames += 7) {
        // The new scene has to accept input before the next round of taps starts.
        game.StepUntil([&] { return !game.Resolve<IRaycastBlockerService>().IsBlocked(); }, "the restart");
        for (int frame = 0; frame < frames; ++frame) ActAtRandom(game, random);
        game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
    }
    game.Settle();
    ExpectViewsWhereTheirModelsSay(game);
}

TEST(MatchBarView, ClosesUpOnlyWhileMoreTilesAreListedThanItHasSlots) {
    const Game game{OnLevel(LevelText(Spread("AAA")))};
    const MatchBarView& view = game.Resolve<MatchBarView>();
    const ITilesConfig& tiles = game.Resolve<ITilesConfig>();
    const float width = tiles.WorldSize(tiles.TileSizeInUnits()).x;
    for (const int slots : {6, 7})
        for (int listed = 1; listed <= slots + 3; ++listed) {
            SCOPED_TRACE(testing::Message() << listed << " listed in " << slots << " slots");
            const float first = view.GetTilePosition(0, 1, slots).x;
            // The centre of the last slot. With 6 slots it lies 5 tile widths from the first, and
            // 9 listed tiles must share that stretch.
            const float last = first + static_cast<float>(slots - 1) * width;
            for (int index = 0; index < listed; ++index) {
                const Vec2 place = view.GetTilePosition(index, listed, slots);
                EXPECT_EQ(place.y, 0);
                EXPECT_GE(place.x, first - 0.001f) << index;
                EXPECT_LE(place.x, last + 0.001f) << index;
                if (listed <= slots)
                    EXPECT_NEAR(place.x, first + static_cast<float>(index) * width, 0.001f) << index;
                else if (index > 0)
                    EXPECT_GT(place.x, view.GetTilePosition(index - 1, listed, slots).x) << index;
            }
        }
}

TEST(TileAnimations, KeepTheBarsTilesOverItsOpenSlots) {
    // B C D A A [A] fills the bar, and E F come while the triple is still clearing; in the extended bar G comes first.
    const struct {
        // Ids count through the column three to a letter: B is 0 to 2, A is 9 to 11, E starts at
        // 12 and G at 18.
        bool extended;
        std::vector<int> taps;
    } cases[] = {
        {false, {0, 3, 6, 9, 10, 11, 12, 15}},
        {true, {0, 3, 6, 18, 9, 10, 11, 12, 15}},
    };
    for (const auto& [extended, taps] : cases) {
        SCOPED_TRACE(extended);
        // One column, so that every flight from the board stays between the middle and the tile's slot.
        std::vector<TestTile> column;
        for (const char kind : std::string_view{"BBBCCCDDDAAAEEEFFFGGG"})
            column.push_back({kind, {0, 2 * static_cast<int>(column.size()), 0}});
        Game game{OnLevel(LevelText(column, 7), 1, KFullStock)};
        game.Settle();
        if (extended) game.Press("PowerUpBarView/_matchBarExtension");
        game.Settle();

        const int slots = game.Resolve<IMatchBarModel>().MaxSize();
        const MatchBarView& barView = game.Resolve<MatchBarView>();
        const float left = barView.GetTilePosition(0, 1, slots).x;
        const float right = barView.GetTilePosition(slots - 1, slots, slots).x;
        const auto& views = game.Resolve<ITileViewPool>().SpawnedViews();
        float overshoot = 0;
        // Keeps the furthest that any tile in the bar has strayed beyond either end. Inside the
        // bar both differences are negative or zero and change nothing; tiles without a view are
        // passed over.
        const auto measure = [&] {
            for (const ITileModel* tile : game.BarTiles())
                if (const auto view = views.find(tile); view != views.end()) {
                    const float x = view->second->Transform().LocalPosition().x;
                    overshoot = std::max({overshoot, left - x, x - right});
                }
        };
        for (const int id : taps) {
            // Read anew for each tap, because tapped tiles leave the board.
            const std::vector<ITileModel*> board = game.BoardTiles();
            game.Flick(*game.TapPointOf(**std::ranges::find(board, id, &ITileModel::Id)));
            measure();
            // Measuring in the loop's step catches every frame, including those in which a tile is
            // only briefly outside.
            for (int frame = 0; frame < 2; ++frame, measure()) game.Step();
        }
        for (int frame = 0; frame < 120; ++frame, measure()) game.Step();
        EXPECT_EQ(slots, extended ? 7 : 6);
        // A tile that lands in the last slot swings a little past it, as its ease does in any slot.
        EXPECT_LT(overshoot, (barView.GetTilePosition(1, 2, slots).x - left) / 4);
        ExpectViewsWhereTheirModelsSay(game);
    }
}

TEST(TileAnimations, ATapWhileATripleClearsDoesNotHoldItBack) {
    // B C D A A [A] fills the bar; E and F, tapped while the A's clear, close the bar up.
    const auto framesUntilTheTripleHasGone = [](const std::vector<int>& lateTaps) {
        std::vector<TestTile> column;
        for (const char kind : std::string_view{"BBBCCCDDDAAAEEEFFF"})
            column.push_back({kind, {0, 2 * static_cast<int>(column.size()), 0}});
        Game game{OnLevel(LevelText(column, 6))};
        game.Settle();
        const auto tap = [&game](int id) {
            const std::vector<ITileModel*> board = game.BoardTiles();
            game.Flick(*game.TapPointOf(**std::ranges::find(board, id, &ITileModel::Id)));
        };
        for (const int id : {0, 3, 6, 9, 10, 11}) {
            tap(id);
            game.Step(2);
        }
        // Leaves time for the triple to form, so that the late taps arrive while it is clearing.
        game.Step(12);
        for (const int id : lateTaps) tap(id);
        const auto listed = [&game] {
            return std::ranges::any_of(game.BarTiles(), [](const ITileModel* tile) { return tile->Id() == 11; });
        };
        int frames = 0;
        // The cap keeps a triple that never clears from hanging the test.
        for (; listed() && frames < 600; ++frames) game.Step();
        return frames;
    };
    EXPECT_LE(framesUntilTheTripleHasGone({12, 15}), framesUntilTheTripleHasGone({}));
}

TEST(TileAnimations, AThawedTileCompletesItsTriple) {
    Game game{OnLevel(LevelText(Spread("BBbAAACCC")))};
    game.Settle();
    // Six taps make two triples, and the bar only ends up empty if the b counts as the third B.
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
    // Never removed, so the entry queued for tile 1 has to stay blocked to the end.
    tracker.Start(1);
    tracker.QueueWhenAllFinished(clearOf(1), [&] { ran += "blocked "; });
    tracker.QueueWhenAllFinished(clearOf(0), [&] { ran += "older "; });
    tracker.QueueWhenAllFinished(clearOf(0), [&] { ran += "younger "; });
    tracker.QueueWhenAllFinished(clearOf(2), [&] { ran += "idle "; });
    // Tile 0 is still held by the second start. The entry for tile 2 was free all along, but it
    // waits for a Remove to run it.
    tracker.Remove(first);
    EXPECT_EQ(ran, "idle ");
    tracker.Remove(second);
    EXPECT_EQ(ran, "idle older ");
    // This handle is already gone, yet the call still lets one more waiting entry run.
    tracker.Remove(second);
    EXPECT_EQ(ran, "idle older younger ");
}

} // namespace
} // namespace Driftwood
