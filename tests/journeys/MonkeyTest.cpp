/*
 * Plays the game at random from seeded savegames and checks after each action that it logged no
 * errors, holds no negative amounts and still offers a way on. Monkey owns the random source and
 * the game; Play loops over Act, a random number of frames and Check until the frames are used up
 * or an expectation fails. The seed picks the savegame and feeds the random choices, so the seed
 * in a failure's trace names the run to repeat. A separate test compares the allocated bytes
 * before and after many scene switches.
 */
#include "foundation/savegame/ISavegameService.h"
#include "foundation/savegame/Savegame.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/tiles/ITileModel.h"
#include "platform/assets/Assets.h"
#include "platform/assets/ConfigReader.h"
#include "platform/core/RandomSource.h"
#include "support/Game.h"
#include "support/TestEngine.h"

#include <cstdlib>

namespace Driftwood {
namespace {

constexpr int KMonkeys = 8;

// An unset variable gives the fallback. A set one must start with a number, or stoi throws, and
// reading stops at the first other character: 30'000 with its separator would count as 30.
int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// Does anything that a player and a device can do, in no sensible order.
class Monkey {
public:
    // The game is built without launching, because the savegame and the platform have to be in
    // place first. The remainder keeps the choice within the list: of five savegames, seed 7 would
    // take the one at index 2.
    explicit Monkey(int seed) : _random(seed), _game({.Options{.Seed = static_cast<uint64_t>(seed)}, .Launch = false}) {
        const auto savegames =
            ConfigReader::OpenFile(TestAssets().PathOf("config/debug_savegames.json"))["_savegames"].Items();
        _game.Files.Contents["savegame.json"] = savegames[seed % savegames.size()].Get<std::string>("_savegame");
        _game.Options().Launch.Platform = static_cast<RuntimePlatform>(_random.Range(0, 3));
        _game.Launch();
    }

    void Play(int64_t frames) {
        // A failed EXPECT doesn't end the test, so the loop has to ask for failures itself.
        while (_game.Frames() < frames && !testing::Test::HasFailure()) {
            Act();
            _game.Step(_random.Range(0, 4) == 0 ? _random.Range(0, 40) : _random.Range(0, 4));
            Check();
        }
    }

private:
    Vec2 AnyPoint() { return _game.Options().Screen.Size * Vec2{_random.Value(), _random.Value()}; }

    template <class T>
    const T& AnyOf(const std::vector<T>& items) {
        // Counts on Range leaving out its upper bound, as the size itself would be past the end.
        // The list must not be empty.
        return items[_random.Range(0, static_cast<int>(items.size()))];
    }

    /// Without the developer's tools, among which is a button that crashes the game.
    std::vector<Driver::Target> Controls() const {
        std::vector<Driver::Target> controls = _game.Targets();
        // Without its first letter, the word matches both "Debug" and "debug".
        std::erase_if(controls,
                      [](const Driver::Target& target) { return target.Name.find("ebug") != std::string::npos; });
        return controls;
    }

    std::vector<ITileModel*> FreeTiles() const {
        std::vector<ITileModel*> tiles = _game.BoardTiles();
        std::erase_if(tiles,
                      [](const ITileModel* tile) { return !tile->GetIsSelectable() || tile->InteractionDisabled(); });
        return tiles;
    }

    void Act() {
        // Of 1000 rolls, 15 disturb, 30 drag, 65 tap a random point and 820 go for a tile. The
        // other 70 tap a control, and so do tile rolls while a panel is open, no tile is free or
        // the picked one has no point to tap.
        const int roll = _random.Range(0, 1000);
        if (roll < 15) return Disturb();
        if (roll < 45) return _game.Drag(AnyPoint(), AnyPoint(), _random.Range(1, 12));
        if (roll < 110) return TapUnlessDeveloperTool(AnyPoint());
        if (const auto tiles = FreeTiles(); roll < 930 && !tiles.empty() && _game.Panels().empty())
            if (const auto point = _game.TapPointOf(Pick(tiles))) return _game.Flick(*point);
        if (const auto controls = Controls(); !controls.empty()) _game.Tap(AnyOf(controls).Point);
    }

    /// Mostly a tile that gets it somewhere, or it would never see a win.
    const ITileModel& Pick(const std::vector<ITileModel*>& free) {
        if (_random.Range(0, 12) == 0) return *AnyOf(free);
        const std::vector<ITileModel*> bar = _game.BarTiles();
        // A match in the bar counts 3, and matches among the free tiles add 3 at most. Two in the
        // bar and one on the board make 7, while five on the board alone make 3.
        return *std::ranges::max(free, {}, [&](const ITileModel* tile) {
            const auto matches = [tile](const ITileModel* other) { return tile->CanMatchWith(*other); };
            return 3 * std::ranges::count_if(bar, matches) +
                   std::min<ptrdiff_t>(std::ranges::count_if(free, matches), 3);
        });
    }

    void TapUnlessDeveloperTool(Vec2 point) {
        const auto isNear = [point](const Driver::Target& target) {
            return target.Name.find("ebug") != std::string::npos && (target.Point - point).Length() < 150;
        };
        if (std::ranges::none_of(_game.Targets(), isNear)) _game.Flick(point);
    }

    void Disturb() {
        switch (_random.Range(0, 8)) {
        // The braced list lives until the end of the statement, so the reference that AnyOf
        // returns lasts through the call.
        case 0: return _game.Resize(AnyOf<Vec2>({{540, 960}, {540, 1260}, {720, 960}, {360, 640}}));
        case 1: return _game.Back();
        case 2: return _game.Background(AnyOf<double>({1, 90, 4000, 200'000}));
        case 3: return _game.Clock().SetUtcNow(_game.Clock().UtcNow() + TimeSpan::FromDays(_random.Range(-3.0f, 3.0f)));
        case 4: return _game.SetOnline(_random.Range(0, 3) > 0);
        case 5: return _game.Restart();
        case 6: _game.Kill(); return _game.Launch();
        default: return _game.Step(300);
        }
    }

    void Check() {
        EXPECT_THAT(_game.TakeErrors(), testing::IsEmpty()) << "at frame " << _game.Frames();
        const SavegameData& data = _game.Resolve<ISavegameService>().Savegame().Data;
        EXPECT_GE(data.Energy.CurrentAmount, 0);
        for (const auto* amounts : {&data.Currencies.Currencies, &data.PowerUpsSavegame.InventoryAmount})
            for (const auto& [kind, amount] : *amounts) EXPECT_GE(amount, 0);

        // On a board, only tiles are a way on: the pause button doesn't count.
        const bool onBoard = _game.Scene() == "Gameplay" && _game.Panels().empty();
        const auto isWayOn = [&](const Driver::Target& target) {
            return !onBoard || !target.Name.ends_with("_pauseButton");
        };
        const auto canBeTapped = [this](const ITileModel* tile) { return _game.TapPointOf(*tile).has_value(); };
        if (std::ranges::any_of(Controls(), isWayOn) || std::ranges::any_of(FreeTiles(), canBeTapped))
            _actionsWithNoWayOn = 0;
        // Counts checks, not frames. A check that finds a way on leaves the count at 1, so the
        // 399th in a row without one fails.
        EXPECT_LT(++_actionsWithNoWayOn, 400) << "stuck in " << _game.Scene() << " at frame " << _game.Frames();
    }

    RandomSource _random;
    Game _game;
    int _actionsWithNoWayOn = 0;
};

class MonkeyPlay : public testing::TestWithParam<int> {};

/// For a long run, set MONKEY_FRAMES (for each monkey) and, for other monkeys, MONKEY_FIRST_SEED.
TEST_P(MonkeyPlay, BreaksNothingAndIsNeverStuck) {
    const int seed = NumberFromEnvironment("MONKEY_FIRST_SEED", 0) + GetParam();
    SCOPED_TRACE("seed " + std::to_string(seed));
    Monkey{seed}.Play(NumberFromEnvironment("MONKEY_FRAMES", 30'000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, testing::Range(0, KMonkeys));

TEST(Memory, StaysFlatOverSceneSwitches) {
    Game game{{R"({"Flags": {"IntroAnimationPlayed": true}})"}};
    if (SystemInfo::AllocatedBytes() == 0) GTEST_SKIP() << "The sanitizer's heap gives no figures";
    // Odd turns switch to the main scene and both counts are even, so both measurements are taken
    // in that scene.
    const auto bytesAfter = [&game](int switches) {
        auto& scenes = game.Resolve<ISceneManagementService>();
        for (int i = 0; i < switches; ++i) {
            game.Settle();
            i % 2 == 0 ? scenes.SwitchToGameplayScene() : scenes.SwitchToMainScene();
        }
        game.Settle();
        // The game's files are held in memory here, so the journal would count as growth.
        game.Files.Contents.erase(Journal::KFileName);
        return SystemInfo::AllocatedBytes();
    };
    // The first ten switches set the baseline, with whatever is loaded just once. The next 200
    // must add less than 100'000 bytes, or 500 a switch.
    const size_t warm = bytesAfter(10);
    EXPECT_LT(bytesAfter(200), warm + 100'000);
}

} // namespace
} // namespace Driftwood
