/*
 * Runs the chain of quests on the map, from gathering resources in levels to the reward and the
 * next quest. QuestGame wraps a game whose save holds the given quest data, and imitates play by
 * adding resources and moving the current level. A quest can be finalised once its resources are
 * in and its target level is won, and completing it pays the reward. Further tests cover stash
 * limits, buying what is missing, damaged saves, extreme counts and the queue of map actions.
 */
#include "app/Contexts.h"
#include "economy/currencies/ICurrenciesPersistence.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "meta/actions/ISagaMapAnimationsService.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"
#include "meta/quests/IQuestsConfig.h"
#include "support/Game.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class QuestGame : public Game {
public:
    explicit QuestGame(std::string_view quests = "{}")
        : Game({.SaveData = fmt::format(R"({{"Flags": {{"IntroAnimationPlayed": true}}, "Quests": {}}})", quests)}) {}

    IQuestProvider& Chain() const { return Resolve<IQuestProvider>(); }
    // Needs a quest to be loaded. Right after the last one is completed the model is null, and
    // only a restart brings that quest back, marked as complete.
    IQuestModel& Quest() const { return *Chain().QuestModel().Value(); }
    MapActionQueue& Queue() const { return Resolve<ISagaMapAnimationsService>().PostAnimationActionQueue(); }
    int Coins() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }
    void SetCoins(int coins) const { Resolve<ICheatCurrenciesPersistence>().SetAmount(coins, CurrencyType::Coins); }
    // Nothing is played: the level counts as won because the current level moves one past it.
    void Win(int level) const { Resolve<IProgressPersistence>().CurrentLevelRx().SetValue(level + 1); }
    std::string Saved(const char* field) { return JsonText(SaveData()["Quests"][field]); }

    void CollectEverything() const {
        // What a stash offers shrinks as the need is met, so each value is read just before it is
        // added and no more is collected than the quest needs.
        for (const auto& [level, stash] : Quest().LevelResourceStashes()) Quest().AddFromLevel(level, stash.Value());
    }
};

TEST(QuestChain, RunsFromFirstToLastAcrossRestarts) {
    QuestGame game;
    for (int id = 0; id <= 5; ++id) {
        SCOPED_TRACE(id);
        ASSERT_EQ(game.Quest().Id(), id);
        EXPECT_EQ(game.Chain().NextQuestId(), id < 5 ? id + 1 : -1);
        game.CollectEverything();
        // Resources alone are not enough. The quest also waits for its target level, which the
        // next lines win.
        EXPECT_FALSE(game.Quest().CanBeFinalized().Value());
        EXPECT_EQ(game.Saved("ResourcesGatheredBeforeTargetLevel"), "true");
        game.Win(game.Quest().CompletionLevel());
        EXPECT_TRUE(game.Quest().CanBeFinalized().Value());

        // Taken before the restart to show that loading a quest that is ready changes nothing in
        // its saved data.
        const Json before = game.SaveData()["Quests"];
        game.Restart();
        EXPECT_EQ(game.SaveData()["Quests"], before);
        EXPECT_TRUE(game.Quest().CanBeFinalized().Value());
        EXPECT_TRUE(game.Chain().WaitingForQuestCompletionToProgress());

        const int coins = game.Coins();
        game.Quest().CompleteQuest();
        EXPECT_EQ(game.Coins(), coins + game.Chain().Config().Quests().At(id).Rewards.front().Amount);
        EXPECT_FALSE(game.Chain().WaitingForQuestCompletionToProgress());
        EXPECT_EQ(game.Chain().AllQuestsComplete(), id == 5);
    }
    // No quest follows the last one, so the model is empty until the restart below loads the
    // finished quest again.
    EXPECT_EQ(game.Chain().QuestModel().Value(), nullptr);

    game.Restart();
    EXPECT_TRUE(game.Chain().AllQuestsComplete());
    EXPECT_TRUE(game.Quest().IsComplete());
    EXPECT_FALSE(game.Quest().CanBeFinalized().Value());
    EXPECT_FALSE(game.Chain().WaitingForQuestCompletionToProgress());
}

TEST(QuestChain, AFinishedQuestLeavesNothingBehind) {
    QuestGame game;
    const Container& savegame = Contexts::Instance().Savegame->GetContainer();
    const auto finish = [&game] {
        game.CollectEverything();
        game.Win(game.Quest().CompletionLevel());
        game.Quest().CompleteQuest();
        game.Settle();
    };
    // The first round comes before the count, so the baseline includes whatever is created only
    // once. Three more quests may not add to it.
    finish();
    const size_t owned = savegame.ObjectCount();
    for (int quest = 1; quest <= 3; ++quest) finish();
    EXPECT_EQ(savegame.ObjectCount(), owned);
}

TEST(QuestChain, StashesKeepTheirOrderAndYieldNoMoreThanIsNeeded) {
    // Quest 1 is marked complete, so loading moves on to quest 2.
    QuestGame game{R"({"Current": 1, "IsComplete": true})"};
    ASSERT_EQ(game.Quest().Id(), 2);
    game.Quest().AddFromLevel(25, 4);
    game.Quest().AddFromLevel(21, 1);
    game.Restart();

    EXPECT_EQ(game.Saved("LevelResourceStash"), R"({"21":3,"25":0,"28":4,"23":4,"26":4,"30":4})");
    std::vector<std::pair<int, int>> live;
    for (const auto& [level, stash] : game.Quest().LevelResourceStashes()) live.emplace_back(level, stash.Value());
    // The save keeps what is left in each level, while the model offers no more than is still
    // needed: level 21 has 3 left but offers 2, and level 28 has 4 and offers 2. Comparing a list
    // of pairs also checks the order, which is not by level number.
    EXPECT_EQ(live, (std::vector<std::pair<int, int>>{{21, 2}, {25, 0}, {28, 2}, {23, 4}, {26, 4}, {30, 4}}));
    EXPECT_EQ(game.Quest().GetLevelResourceStash(22).Value(), 0);
}

TEST(QuestChain, MissingResourcesAreOfferedOnceAndBoughtTogether) {
    QuestGame game{R"({"Current": 0, "IsComplete": true})"};
    game.Quest().AddFromLevel(16, 2);
    game.Quest().AddFromLevel(20, 3);
    while (!game.Queue().IsEmpty()) game.Queue().Dequeue();
    // The queue was emptied first, so the one action found in it afterwards is the offer caused by
    // reaching level 20.
    game.Win(20);
    EXPECT_TRUE(game.Quest().TargetReachedAndMissingResources().Value());
    game.Queue().Dequeue();
    EXPECT_TRUE(game.Queue().IsEmpty());

    IQuestMissingResourcesModel& missing = game.Quest().MissingResourcesModel();
    // Three missing resources cost 120, so each costs 40. One more from level 17 lowers the price
    // to 80, which is why 79 coins are too few and 80 are just enough.
    EXPECT_EQ(missing.MissingResourcesCoinPrice().Value(), 120);
    game.Quest().AddFromLevel(17, 1);
    game.SetCoins(79);
    EXPECT_FALSE(missing.CanBuy());
    game.SetCoins(80);
    ASSERT_TRUE(missing.CanBuy());

    // Resources that are already complete are listed as well, with an amount of 0.
    const OrderedMap<QuestItemType, int> expected{{QuestItemType::Sticks, 2}, {QuestItemType::Rope, 0}};
    EXPECT_EQ(missing.BuyMissingResources(), expected);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_TRUE(game.Quest().CanBeFinalized().Value());
}

TEST(QuestChain, OddSavedQuestsLoadWithoutLosingOtherProgress) {
    const struct {
        const char* saved;
        int expectedQuest;
        const char* expectedCollected;
        const char* expectedError;
    } cases[] = {
        {R"("Current": -7)", 0, R"({"0":0})", "does not exist"},
        {R"("Current": 2147483647)", -1, R"({"0":3})", "does not exist"},
        {R"("Current": 1)", 1, R"({"1":0,"2":0})", "don't fit"},
        {R"("Current": 0, "LevelResourceStash": {"99": 1})", 0, R"({"0":0})", "don't fit"},
        // Completed already, so it must not be played and paid again.
        {R"("Current": 5, "IsComplete": true)", -1, R"({"0":3})", "don't fit"},
    };
    // Each save also holds three of resource 0 and an applied decoration. The decoration must
    // survive every case, and the resources stay where no quest is loaded that they fail to fit.
    for (const auto& [saved, expectedQuest, expectedCollected, expectedError] : cases) {
        SCOPED_TRACE(saved);
        QuestGame game{
            fmt::format(R"({{{}, "ResourcesCollected": {{"0": 3}}, "LevelAppliedDecorations": {{"0": 2}}}})", saved)};
        const IQuestModel* quest = game.Chain().QuestModel().Value();
        EXPECT_EQ(quest ? quest->Id() : -1, expectedQuest);
        // Having no quest has to mean that the chain is finished, and never that loading failed
        // halfway.
        EXPECT_EQ(game.Chain().AllQuestsComplete(), !quest);
        EXPECT_EQ(game.Saved("ResourcesCollected"), expectedCollected);
        EXPECT_EQ(game.Saved("LevelAppliedDecorations"), R"({"0":2})");
        EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr(expectedError)));
    }
}

TEST(QuestChain, ExtremeCountsNeitherOverflowNorMakeThePriceNegative) {
    QuestGame game{R"({"Current": 1, "ResourcesCollected": {"0": null, "1": -2147483648, "2": 2147483647},
                       "LevelResourceStash": {"3": null, "5": null, "6": null, "8": null, "11": null, "12": null,
                                              "16": 4}})"};
    // With INT_MIN collected, neither the missing amount nor its price fits into an int, so the
    // price stops at INT_MAX.
    EXPECT_EQ(game.Quest().MissingResourcesModel().MissingResourcesCoinPrice().Value(), INT_MAX);
    EXPECT_EQ(game.Quest().GetLevelResourceStash(16).Value(), 4);
    // The rope is already at INT_MAX, and one more must leave it there instead of wrapping to a
    // negative count.
    dynamic_cast<ICheatQuestModel&>(game.Quest()).AddOneResource();
    EXPECT_EQ(game.Quest().ResourceGoals().At(QuestItemType::Rope).Value(), INT_MAX);
}

TEST(MapActionQueue, KeepsOrderAndDropsTheActionsOfAnOwnerThatHasGone) {
    Disposer savegame;
    Disposer screen;
    MapActionQueue queue;
    std::string ran;
    // Builds an action that writes down its letter when it runs, so the finished string shows
    // which actions ran and in what order.
    const auto note = [&ran](char name) {
        return [&ran, name] {
            ran += name;
            return Task<>{};
        };
    };
    queue.Enqueue(screen, note('x'));
    queue.Enqueue(savegame, note('a'));
    queue.Enqueue(savegame, note('b'));
    queue.Enqueue(screen, note('y'));
    // The screen's actions stand first and last in the queue, around those of the savegame.
    // Removing both must leave a and b in their order.
    screen.Dispose();

    while (!queue.IsEmpty()) queue.Dequeue()().Forget();
    EXPECT_EQ(ran, "ab");
}

} // namespace
} // namespace Driftwood
