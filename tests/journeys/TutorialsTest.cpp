/*
 * Plays the tutorials as a player would, by reading the page on show and doing what it asks. Pupil
 * is a running game that has entered the level in question, with helpers to follow pages, fill the
 * bar, tap at random and compare blocked tiles with the board's layers. KLessons says what to
 * expect of each lesson and feeds the parameterised tests, which end by checking that the level is
 * playable again. The single tests after them cover saving, locked and empty power-ups, and the
 * tutorial for a full bar.
 */
#include "gameplay/level/ILevelModel.h"
#include "gameplay/matchbar/IMatchBarModel.h"
#include "gameplay/powerups/IPowerUpsControlModel.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "gameplay/tiles/ITileModel.h"
#include "platform/core/RandomSource.h"
#include "presentation/progress/IAnimationProgressModel.h"
#include "support/Game.h"
#include "tutorials/pages/ITutorialConfig.h"
#include "tutorials/steps/ITutorialModelPool.h"
#include "tutorials/tiles/ITileOverrideModel.h"

#include <fmt/format.h>
#include <set>

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* KContinue = "TutorialView/_confirmationButton";
constexpr int KReadingFrames = 90;

// Pages counts different texts, because Follow gathers them in a set. Cue, Button, PowerUp and
// Stock belong together and are filled in only for lessons that teach a power-up.
struct Lesson {
    int Level;
    size_t Pages;
    /// For a power-up's lesson: the word that its page names the button by, the button, and the stock afterwards.
    const char* Cue = nullptr;
    const char* Button = nullptr;
    // The default is still a value of the enum, so test Button, not this field, to learn whether a
    // lesson has a power-up.
    PowerUpType PowerUp{};
    int Stock = 0;
};

// One test picks the shuffle row by its index 6, so a row added above it shifts that test to
// another lesson. The stocks are lower than the nine a Pupil starts with, so a lesson that teaches
// a power-up also sets its amount.
const Lesson KLessons[] = {
    {1, 3},
    {4, 2},
    {7, 4, ">Revert<", "PowerUpBarView/_revertPowerUpButtonView", PowerUpType::Revert, 3},
    {9, 3},
    {10, 4},
    {13, 4, ">Bomb<", "PowerUpBarView/_bombPowerUpButtonView", PowerUpType::Bomb, 2},
    {15, 2, ">Shuffle<", "PowerUpBarView/_shufflePowerUpButtonView", PowerUpType::Shuffle, 2},
    {18, 2, ">plus<", "PowerUpBarView/_matchBarExtension", PowerUpType::MatchBarExtension, 1},
    {22, 1},
    {27, 6},
    {33, 3},
};

/// A player who has reached that level, with no quest in the way and nine of every power-up.
class Pupil : public Game {
public:
    // SaveAt is static because it runs before the base class exists. EnterLevel reads _level, so
    // it has to wait for the constructor's body.
    explicit Pupil(int level, uint64_t seed = 1) : Game({SaveAt(level), {.Seed = seed}}), _level(level) {
        EnterLevel();
    }

    // Starts from the map, so it also serves to go back in after a restart or after quitting the
    // level.
    void EnterLevel() {
        Press(fmt::format("SagaMapLevelView/{}", _level));
        Press("LevelInfoPanelView/_playButton");
        StepUntil([this] { return Scene() == "Gameplay"; }, "the level");
    }

    void AwaitTutorial() {
        StepUntil([this] { return Tutorial(); }, "a tutorial");
    }

    // Gives null both when no tutorial is active and when the pool cannot be resolved, so it can
    // be asked at any moment, even while a level is still loading.
    ITutorialModel* Tutorial() const {
        const auto* pool = TryResolve<ITutorialModelPool>();
        return pool ? pool->ActiveTutorial().Value() : nullptr;
    }

    std::string Page() const { return TextOf("TutorialView/_dialogueText").value_or(""); }

    // Keeps the board tiles that have a tap point. The helpers fetch this list anew for each tap,
    // since a tap changes which tiles are free.
    std::vector<ITileModel*> TappableTiles() const {
        std::vector<ITileModel*> tiles = BoardTiles();
        std::erase_if(tiles, [this](const ITileModel* tile) { return !TapPointOf(*tile); });
        return tiles;
    }

    /// Does what each page says, up to the given step, and returns the pages.
    std::set<std::string> Follow(const Lesson& lesson = {}, int untilStep = -1) {
        std::set<std::string> pages;
        // Settling before each check lets the tutorial move on or end first. Steps count from 0,
        // so the default of -1 matches none and the loop runs until the tutorial is over.
        for (AwaitTutorial(), Settle(); Tutorial() && Tutorial()->CurrentStep() != untilStep; Settle()) {
            // A page that waits for tiles may rightly stay through several taps. One that comes
            // back with a continue button has not reacted to it, and throwing here prevents an
            // endless loop.
            if (!pages.insert(Page()).second && FindTarget(KContinue)) throw std::runtime_error("Stuck at " + Page());
            Step(KReadingFrames);
            // The continue button goes first, because a page may mention the power-up while it
            // still only wants to be read. Without button or cue, the page is taken to ask for a
            // tile.
            if (FindTarget(KContinue))
                Press(KContinue);
            else if (lesson.Cue && Page().find(lesson.Cue) != std::string::npos)
                Press(lesson.Button);
            else
                TapTile(TappableTiles().at(0)->Id());
        }
        return pages;
    }

    /// Takes the tiles that are furthest from a match.
    void FillTheBar() {
        // Settling before each check lets the tile just tapped arrive, so that IsFull and the
        // counts below include it.
        for (Settle(); !Resolve<IMatchBarModel>().IsFull(); Settle()) {
            const auto equalsInBar = [this](ITileModel* tile) {
                return Resolve<IMatchBarModel>().CountMatchableTiles(*tile);
            };
            const std::vector<ITileModel*> tiles = TappableTiles();
            // Taking the minimum of an empty range is undefined, so an empty board has to stop
            // here.
            if (tiles.empty()) throw std::runtime_error("No tile is left to fill the bar with");
            // Picks the tile with the fewest partners in the bar: of tiles with 2, 0 and 1 there,
            // the second is taken. On a tie the first one wins.
            TapTile(std::ranges::min(tiles, {}, equalsInBar)->Id());
        }
    }

    /// A tile, blocked or not, a control, or any place clear of the pause and debug buttons.
    void TapAtRandom(RandomSource& random) {
        // The list starts with a random place, so there is a point to choose even with no control
        // or tile in reach. The integer draws below rely on Range leaving out its upper bound, as
        // they index straight into the lists.
        std::vector<Vec2> points{{random.Range(0.0f, 540.0f), random.Range(160.0f, 870.0f)}};
        for (const auto& [name, point] : Targets())
            if (name.starts_with("PowerUpBarView") || name == KContinue) points.push_back(point);
        // About seven taps in ten choose from the free tiles, so the level moves on. The others
        // draw from the whole board and so also hit blocked ones.
        const std::vector<ITileModel*> tiles = random.Value() < 0.7f ? TappableTiles() : BoardTiles();
        if (!tiles.empty()) points.push_back(PositionOf(*tiles[random.Range(0, static_cast<int>(tiles.size()))]));
        Flick(points[random.Range(0, static_cast<int>(points.size()))]);
    }

    /// The tiles whose blocked state is not what the board's layers say.
    std::vector<int> WronglyBlockedTiles() const {
        std::vector<int> ids;
        const std::vector<ITileModel*> tiles = BoardTiles();
        // Catches both mistakes: a covered tile that is free, and an uncovered one that is still
        // blocked.
        for (const ITileModel* tile : tiles)
            if (tile->IsBlocked().Value() != IsCovered(*tile)) ids.push_back(tile->Id());
        return ids;
    }

    bool IsCovered(const ITileModel& tile) const {
        // Covering takes a higher layer and an overlapping area. The tile itself is in the list
        // too, but is never above itself.
        return std::ranges::any_of(BoardTiles(), [&tile](const ITileModel* other) {
            return other->Position().z > tile.Position().z && other->Rect().Overlaps(tile.Rect());
        });
    }

    bool IsEnabled(PowerUpType type) const { return Resolve<IPowerUpsControl>().GetEnabled(type).Value(); }
    int StockOf(PowerUpType type) {
        // The save keys the amounts by the enum's number written as text, so renumbering
        // PowerUpType would change what is read here.
        return SaveData()["PowerUpsSavegame"]["InventoryAmount"][std::to_string(static_cast<int>(type))];
    }
    int Lives() { return SaveData()["Energy"]["CurrentAmount"]; }

private:
    static std::string SaveAt(int level) {
        Json save = ParseJson(R"({
            "Flags": {"IntroAnimationPlayed": true, "RateUsTriggered": true},
            "PowerUpsSavegame": {"InventoryAmount": {"0": 9, "1": 9, "2": 9, "3": 9}},
            "Quests": {"Current": 5, "IsComplete": true, "ResourcesCollected": {"1": 8, "2": 8, "3": 6},
                       "LevelResourceStash": {"3": null, "5": null, "6": null, "8": null, "11": null, "12": null}},
            "Tutorial": {"TutorialProgress": {"13": true, "14": true, "15": true, "16": true}}})");
        // The levels before the given one count as won: for level 9, the highest completed is 8.
        save["Progress"] = {{"CurrentLevel", level}, {"HighestCompletedLevel", level - 1}};
        return JsonText(save);
    }

    int _level;
};

class Tutorials : public testing::TestWithParam<Lesson> {};

// The level becomes the test's name, and test names must be unique, so a level can have only one
// row in KLessons.
INSTANTIATE_TEST_SUITE_P(Level, Tutorials, testing::ValuesIn(KLessons),
                         [](const auto& lesson) { return std::to_string(lesson.param.Level); });

void ExpectTheLevelHandedBack(Pupil& game, const Lesson& lesson) {
    game.Step(180);
    EXPECT_EQ(game.Tutorial(), nullptr);
    EXPECT_EQ(game.Page(), "");
    EXPECT_THAT(game.WronglyBlockedTiles(), testing::IsEmpty());
    EXPECT_THAT(game.TappableTiles(), testing::Not(testing::IsEmpty()));
    if (lesson.Button) EXPECT_EQ(game.StockOf(lesson.PowerUp), lesson.Stock);
    // Power-ups taught earlier must work as well. After level 15 these are revert, bomb and
    // shuffle, while the plus of level 18 is not asked about.
    for (const Lesson& taught : KLessons)
        if (taught.Button && taught.Level <= lesson.Level) EXPECT_TRUE(game.IsEnabled(taught.PowerUp)) << taught.Button;
}

TEST_P(Tutorials, CanBeFollowedFromTheirPagesAndHandTheLevelBack) {
    const Lesson& lesson = GetParam();
    Pupil game{lesson.Level};
    EXPECT_EQ(game.Follow(lesson).size(), lesson.Pages);
    ExpectTheLevelHandedBack(game, lesson);
}

// Where the last page waits for the continue button, the button covers the screen and no tap moves a tile. Should a
// tile move all the same, the counter passes the page and the script's last step has to end the tutorial.
TEST_P(Tutorials, EndAsWellWhenATileMovesOnTheirLastPage) {
    const Lesson& lesson = GetParam();
    Pupil game{lesson.Level};
    // The tutorial's id is needed for the next call, and Tutorial() is null until one has started.
    game.AwaitTutorial();
    game.Follow(lesson, game.Resolve<ITutorialConfig>().GetTutorialSettings(game.Tutorial()->Id()).LastStep());
    // Announces a moving tile without a tap. If Follow has already seen the tutorial end, there is
    // nothing left to pass.
    if (game.Tutorial()) game.Resolve<IAnimationProgressModel>().PublishTileAnimationStarted();
    ExpectTheLevelHandedBack(game, lesson);
}

TEST_P(Tutorials, EndHoweverWildlyThePlayerTaps) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Pupil game{GetParam().Level, seed};
        RandomSource random{seed};
        bool started = false;
        // Taps begin before the tutorial does, so the loop needs to have seen it start and then
        // end. The limit on taps turns a tutorial that never ends into a failure that names its
        // page.
        for (int taps = 0; !started || game.Tutorial(); ++taps) {
            ASSERT_LT(taps, 3000) << "stuck at: " << game.Page();
            game.TapAtRandom(random);
            // The seed sets the pace: seed 1 waits 0 to 12 frames between taps and seed 2 waits 0
            // to 24. For seed 3 the remainder is 0, so its taps follow each other without a pause.
            game.Step(random.Range(0, static_cast<int>(1 + seed % 3 * 12)));
            started |= game.Tutorial() != nullptr;
            for (const ITileModel* tile : game.TappableTiles()) ASSERT_FALSE(game.IsCovered(*tile)) << game.Page();
        }
        game.Settle();
        EXPECT_THAT(game.WronglyBlockedTiles(), testing::IsEmpty());
        EXPECT_THAT(game.TappableTiles(), testing::Not(testing::IsEmpty()));
    }
}

TEST(Tutorial, ThoseOfTheLevelsBehindThePlayerCountAsDone) {
    Pupil game{9};
    // Lessons at levels 1, 4 and 7 lie behind a player on level 9, and they are saved as 1, 7 and
    // 3, so these ids are not level numbers. The comparison is on text, which makes the order
    // count too.
    EXPECT_EQ(JsonText(game.SaveData()["Tutorial"]["TutorialProgress"]),
              R"({"13":true,"14":true,"15":true,"16":true,"1":true,"7":true,"3":true})");
}

TEST(Tutorial, APowerUpIsLockedUntilItsLevel) {
    for (const Lesson& lesson : KLessons) {
        if (!lesson.Button) continue;
        Pupil game{lesson.Level - 1};
        game.Settle();
        // A tile is played first, so that an untouched stock cannot be explained by a level in
        // which nothing has happened yet.
        game.TapTile(game.TappableTiles().at(0)->Id());
        game.Settle();
        // A locked power-up may show no button at all or one that does nothing. Both pass, as long
        // as the stock stays at nine.
        if (const auto button = game.FindTarget(lesson.Button)) game.Tap(*button);
        game.Settle();
        EXPECT_EQ(game.StockOf(lesson.PowerUp), 9) << lesson.Button;
    }
}

TEST(Tutorial, AnEmptyPowerUpStaysFreeOnTheLevelThatTaughtIt) {
    const Lesson& shuffle = KLessons[6];
    Pupil game{shuffle.Level};
    game.Follow(shuffle);
    // This has to follow the lesson, which leaves a stock of two behind.
    game.Resolve<IPowerUpsPersistence>().SetPowerUpsAmount(shuffle.PowerUp, 0);
    int uses = 0;
    const Subscription count = game.Resolve<ILevelModel>().OnPowerUpUsed().Subscribe([&] { ++uses; });

    game.Press(shuffle.Button);
    game.Settle();
    EXPECT_EQ(uses, 1);
    EXPECT_THAT(game.Panels(), testing::IsEmpty()) << "no shop, although the player has no coins";
    EXPECT_EQ(game.StockOf(shuffle.PowerUp), 0);
}

TEST(Tutorial, NoPowerUpSlipsInBeforeTheFirstPage) {
    Pupil game{33};
    // Keeps tapping from the first moment on. Until the button exists, the taps land on the zero
    // point.
    for (int frame = 0; frame < 300 && !game.Tutorial(); ++frame)
        game.Flick(game.FindTarget("PowerUpBarView/_bombPowerUpButtonView").value_or(Vec2{}));
    ASSERT_NE(game.Tutorial(), nullptr);
    EXPECT_EQ(game.Tutorial()->CurrentStep(), 0);
    EXPECT_EQ(game.StockOf(PowerUpType::Bomb), 9);
}

TEST(Tutorial, RunsAgainUntilItsLevelIsWon) {
    Pupil game{1};
    game.AwaitTutorial();
    // Gets into the tutorial before quitting, so the later Follow shows that a lesson broken off
    // begins again.
    game.TapTile(0);
    game.Press("GameplayHudView/_pauseButton");
    game.Press("SettingsPanelView/_quitButton");
    game.EnterLevel();
    game.Follow();
    game.Restart();
    game.EnterLevel();
    // The lesson was followed to its end before the restart, yet it comes back, because only the
    // win below saves it as done.
    game.Follow();

    while (!game.BoardTiles().empty()) game.TapTile(game.BoardTiles().front()->Id());
    game.StepUntil([&] { return game.SaveData()["Tutorial"]["TutorialProgress"].contains("1"); }, "the win");
    game.Restart();
    game.EnterLevel();
    game.Settle();
    EXPECT_EQ(game.Tutorial(), nullptr);
    EXPECT_EQ(game.TappableTiles().size(), 9);
}

TEST(Tutorial, TheFirstFullBarIsForgivenAndTheSecondIsNot) {
    // Level 14 has no lesson of its own in KLessons, so the page that appears can only come from
    // the full bar.
    Pupil game{14};
    game.FillTheBar();
    const int lives = game.Lives();
    EXPECT_THAT(game.Page(), HasSubstr("bar is full"));
    EXPECT_EQ(game.Follow().size(), 3);
    // The tutorial gives ten lives, empties the bar and keeps the player in the level. The second
    // full bar gets the ordinary revive offer instead.
    EXPECT_EQ(game.Lives(), lives + 10);
    EXPECT_EQ(game.Scene(), "Gameplay");
    EXPECT_THAT(game.BarTiles(), testing::IsEmpty());

    game.FillTheBar();
    game.StepUntil([&] { return game.IsOpen("RevivePanelView"); }, "the revive offer");
    EXPECT_EQ(game.Tutorial(), nullptr);
}

// The game's own pages and boards never let the next two things happen, so these tests reach past the taps.

TEST(Tutorial, TheFullBarReplacesTheTutorialThatIsShown) {
    Pupil game{18};
    game.AwaitTutorial();
    // Starts the second tutorial directly while the lesson of level 18 is still open, so that the
    // two meet.
    game.Resolve<ITutorialModelPool>().TutorialsById().At(TutorialId::OverfillMatchBar)->StartTutorial();
    game.Settle();
    EXPECT_THAT(game.Page(), HasSubstr("bar is full"));
    for (int page = 0; page < 3; ++page) game.Press(KContinue);
    EXPECT_EQ(game.SaveData()["Tutorial"]["MatchBarTutorialComplete"], true);
}

TEST(Tutorial, AStepThatFindsNoTileLeavesTheBoardPlayable) {
    Pupil game{4};
    game.AwaitTutorial();
    // This board has no ice tile to single out. The step must report that and leave the blocked
    // states as the layers dictate, or nothing could be tapped any more.
    game.Resolve<ITileOverrideModel>().EnableOnlyLastElementType(ElementType::IceTile);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("no tile")));
    EXPECT_THAT(game.WronglyBlockedTiles(), testing::IsEmpty());
}

} // namespace
} // namespace Driftwood
