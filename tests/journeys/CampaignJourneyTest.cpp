/*
 * Plays the whole campaign as a player who only taps what is on screen, then checks the save for
 * finished levels, quests, tutorials and star chests and for the absence of purchases. The test
 * calls Act over and over, and Act picks one step from the current scene: a turn in the level, a
 * tap on a known button, or a move on from the map. Counters gathered on the way are compared with
 * limits after each level won, which catches a campaign that can be finished but takes too many
 * tries or too much waiting.
 */
#include "driver/AutoPlayer.h"
#include "driver/Look.h"
#include "gameplay/level/ILevelModel.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/quests/IQuestProvider.h"
#include "meta/starprogress/IStarProgressConfig.h"
#include "meta/starprogress/IStarProgressModel.h"
#include "support/Game.h"
#include "tutorials/TutorialId.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

constexpr int KFramesPerMinute = 3600;
constexpr const char* KLeaveLivesShop = "ShopEnergyPanelView/_closeButton";

/// What the player taps on sight, the most pressing first. Every offer is turned down.
constexpr std::array KHabits{
    "DialogsView/_forwardButton",
    "RewardPanelView/_tapToContinueButton",
    "QuestDecorationSelectorPanelView/_confirmButton",
    "RateUsPanelView/_closeButton",
    "ProgressionOfferPanelView/_closeButton",
    "QuestBuyMissingResourcesPanelView/_closeButton",
    "RevivePanelView/_closeButton",
    KLeaveLivesShop,
    "LevelWinPanelView/_continueButton",
    "LevelFailPanelView/_restartButton",
    "LevelInfoPanelView/_playButton",
    "QuestsPanelView/_actionButton",
    "StarProgressHudView/_claimButton",
};

/// Spends nothing but lives, and replays levels for what a quest still needs.
class Castaway : public Game {
public:
    // One look and at most one reaction. Outside a level it waits 20 frames first, so that panels
    // have time to appear. Only every tenth look in a row without a habit to follow leads to
    // MoveOn, some 200 frames, because a map that looks idle may still be about to open something.
    void Act() {
        if (Scene() == "Gameplay" && Panels().empty()) return PlayTurn();
        Step(20);
        if (TapByHabit())
            _idleLooks = 0;
        else if (++_idleLooks % 10 == 0)
            MoveOn();
    }

    int LevelsWon() const { return Resolve<ILevelProgressModel>().HighestCompletedLevel(); }

    int Attempts = 0;
    int MinutesWaited = 0;

private:
    // An attempt counts from the turn that gets the level started, not from entering the scene.
    // The level model is looked up afresh before and after the turn and may be absent either time.
    void PlayTurn() {
        const auto underWay = [this] {
            const auto* level = TryResolve<ILevelModel>();
            return level && level->GameStarted();
        };
        const bool wasUnderWay = underWay();
        _player.TakeTurn();
        Attempts += !wasUnderWay && underWay();
    }

    // Goes through the habits, not the targets, so that the earliest habit on screen wins whatever
    // order the targets come in. At most one button is tapped, since the tap may change what is
    // shown.
    bool TapByHabit() {
        const std::vector<Target> targets = Targets();
        for (const std::string_view habit : KHabits) {
            const auto target = std::ranges::find(targets, habit, &Target::Name);
            if (target == targets.end()) continue;
            if (habit == KLeaveLivesShop) {
                // Lives come back with time, so a minute is spent away from the game before the
                // shop is closed, and it is counted as waiting.
                Background(60);
                ++MinutesWaited;
            }
            Tap(target->Point);
            return true;
        }
        return false;
    }

    /// To the next level, or to the quest while that bars the way.
    void MoveOn() {
        if (Resolve<ILevelProgressModel>().AllLevelsCompleted()) return;
        std::optional<Vec2> point = FindTarget(fmt::format("SagaMapLevelView/{}", LevelsWon() + 1));
        // The next level cannot be tapped while a quest bars the way, and its missing target is
        // the sign to open the quest instead.
        if (!point) point = FindTarget("QuestHudView/_questHudButton");
        if (point) Tap(*point);
    }

    AutoPlayer _player{*this, 1};
    int _idleLooks = 0;
};

TEST(CampaignJourney, TheWholeIslandIsFinishedByTapsAloneWithoutTheStore) {
    constexpr int KPatienceInMinutes = 30;
    Castaway game;
    fmt::print("Level  Attempts  Minutes waited  Lives  Coins  Minutes played\n");
    for (int level = 1; !game.IsOpen("ComingSoonView"); ++level) {
        // Counted in frames of the game, 30 * 3600 = 108000 for each level, so a slow machine does
        // not make the test fail.
        const int64_t givesUpAt = game.Frames() + KPatienceInMinutes * KFramesPerMinute;
        while (game.LevelsWon() < level && !game.IsOpen("ComingSoonView")) {
            ASSERT_LT(game.Frames(), givesUpAt) << "before level " << level << ": " << JsonText(Look(game));
            game.Act();
        }
        // The campaign's last screen can end the inner loop without another win, and then there is
        // no level to report.
        if (game.LevelsWon() < level) break;
        const Json save = game.SaveData();
        fmt::print("{:5}  {:8}  {:14}  {:5}  {:5}  {:14}\n", level, game.Attempts, game.MinutesWaited,
                   save["Energy"]["CurrentAmount"].get<int>(), save["Currencies"]["Currencies"]["0"].get<int>(),
                   game.Frames() / KFramesPerMinute);
        // The exchange also resets the counter for the next level, so the row above has to be
        // printed first.
        EXPECT_LE(std::exchange(game.Attempts, 0), 12) << "level " << level;
        EXPECT_LE(std::exchange(game.MinutesWaited, 0), 30) << "level " << level;
    }

    game.Press("ComingSoonView/_closeButton");
    // With the levels done, these looks leave time to finish what is still open, such as the last
    // quest or a chest to claim.
    for (int look = 0; look < 100; ++look) game.Act();

    const Json save = game.SaveData();
    EXPECT_TRUE(game.Resolve<ILevelProgressModel>().AllLevelsCompleted());
    EXPECT_TRUE(game.Resolve<IQuestProvider>().AllQuestsComplete());
    EXPECT_TRUE(save["Iaps"]["PurchasedIapIdToAmount"].empty());

    EXPECT_EQ(save["Tutorial"]["MatchBarTutorialComplete"], true);
    // The one that follows these is shown only to a player who falls short of a quest's resources.
    for (int id = 1; id <= static_cast<int>(TutorialId::StarProgressReward); ++id)
        if (id != static_cast<int>(TutorialId::OverfillMatchBar))
            EXPECT_TRUE(save["Tutorial"]["TutorialProgress"].value(std::to_string(id), false)) << "tutorial " << id;

    // Later entries overwrite earlier ones, so the chests must be listed by rising star count. The
    // result is the last chest the stars pay for, or 0 if they reach none, and the save must show
    // exactly that one as collected.
    int lastChestEarned = 0;
    for (const PayoutItemMapping& chest : game.Resolve<IStarProgressConfig>().PayoutItemMappings())
        if (chest.StarsCount <= game.Resolve<IStarProgressModel>().TotalStars().Value())
            lastChestEarned = chest.StarsCount;
    EXPECT_EQ(save["Progress"]["HighestCollectedStarReward"], lastChestEarned);
}

} // namespace
} // namespace Driftwood
