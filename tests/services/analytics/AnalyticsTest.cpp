/*
 * Runs a whole simulated game and compares what reaches analytics and attribution as plain text.
 * The tests call services or play the game, then read its journal, either with TakeSent, which
 * empties it, or with EventsOf, which leaves it as it is. A test that expects an exact list clears
 * the journal first, so that what the start-up sent does not mix in. Describe turns an entry into
 * one line, which makes the order of the parameters part of the check.
 */
#include "economy/ads/IAdService.h"
#include "economy/items/IItemCatalog.h"
#include "economy/transactions/ITransactionProcessor.h"
#include "levelflow/progress/LevelAnalyticsDto.h"
#include "services/Calls.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/ILoadingTimeService.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The order matters: TakeSent strips these keys from the end of an event, the last one first.
constexpr std::array KMetadata{"is_debug",      "perf_ram_usage",         "perf_average_fps",
                               "level_version", "highest_unlocked_level", "custom_session_number",
                               "adjust_id",     "advertising_id",         "device_id",
                               "current_energy"};

/// "key=value" for each argument, in order.
std::string Describe(const Json& with) {
    std::string text;
    // Strings go in without quotes and other values as JSON text, so a floating-point score reads
    // 900.0 while an integer reads 2.
    for (const auto& [key, value] : with.items())
        text += fmt::format("{}{}={}", text.empty() ? "" : " ", key,
                            value.is_string() ? value.get<std::string>() : JsonText(value));
    return text;
}

/// What has been sent since the last call: each event without the metadata that must end it, and each attribution.
std::vector<std::string> TakeSent(Game& game) {
    std::vector<std::string> sent;
    for (Json event : CallsOf(game, "analytics", "LogEvent")) {
        // Goes backwards because each check looks at the last key left: once current_energy is
        // erased, device_id must be last, and so on up to is_debug. A mismatch fails the test, but
        // the loop goes on.
        for (const char* key : KMetadata | std::views::reverse) {
            EXPECT_EQ(std::prev(event.end()).key(), key);
            event.erase(key);
        }
        sent.push_back(Describe(event));
    }
    // Attributions follow all events, whatever order they were sent in, so an expected list names
    // them last.
    for (const Json& line : game.JournalOf("attribution")) sent.push_back(Describe(line["with"]));
    ClearJournal(game);
    return sent;
}

TEST(Analytics, EachEventCarriesItsParametersInOrder) {
    Game game;
    IAnalyticsService& analytics = game.Resolve<IAnalyticsService>();
    ClearJournal(game);

    analytics.LevelStart(3, "reef");
    // The values are level, id, seconds, score, stars and combo: 12.5 comes out as
    // playtime_seconds and 900 as score. The last one picks the names, level_end with lvlend for a
    // win and level_fail with lvfail for a loss.
    analytics.LevelEnd({3, "reef", 12.5f, 900, 2, 4, EndLevelType::Win});
    analytics.LevelEnd({3, "reef", 2, 100, 0, 1, EndLevelType::Fail});
    analytics.LevelQuit(3, "reef");
    analytics.QuestStart(1);
    analytics.QuestFinish(1);
    analytics.PowerUpUsage("Bomb", 3, "reef");
    analytics.TrackSessionStart();
    analytics.TrackUiPopupInteraction("panel", UiInteractionType::Close);
    // Nine calls give nine events but only four attributions, since quests, power-ups, sessions
    // and popups send none. Two seconds read 2.0 in the event and 2 in the attribution.
    EXPECT_THAT(TakeSent(game),
                testing::ElementsAreArray({
                    "event=level_start level=3 level_id=reef",
                    "event=level_end level=3 level_id=reef score=900.0 stars=2 max_combo=4 playtime_seconds=12.5",
                    "event=level_fail level=3 level_id=reef score=100.0 stars=0 max_combo=1 playtime_seconds=2.0",
                    "event=level_quit level=3 level_id=reef",
                    "event=quest_started quest_number=1",
                    "event=quest_finished quest_number=1",
                    "event=power_up_used level=3 level_id=reef power_up_type=Bomb",
                    "event=custom_session_start",
                    "event=ui_interaction panel_name=panel ui_type=popup user_action=close",
                    "token=lstart callback.level=3 callback.level_id=reef",
                    "token=lvlend callback.level=3 callback.level_id=reef callback.playtime_seconds=12.5",
                    "token=lvfail callback.level=3 callback.level_id=reef callback.playtime_seconds=2",
                    "token=lvquit callback.level=3 callback.level_id=reef",
                }));
}

TEST(Analytics, MetadataIsReadAtTheMomentOfTheEvent) {
    Game game{{.SaveData = R"({"Progress": {"CurrentLevel": 5}, "Energy": {"CurrentAmount": 70}})"}};
    const int lives = game.Resolve<IItemCatalog>().GetItemsOfType(ItemType::Energy).front().Id;
    // Paying 5 of the 70 saved lives must show as 65 below, so the metadata is read after the
    // payment has been booked.
    game.Resolve<ITransactionProcessor>().Process(TransactionData::LevelStart({{lives, 5}}));

    // at() throws if no event was sent, which fails the test before a missing value is read.
    const Json event = EventsOf(game, "economy_transaction").at(0);
    EXPECT_EQ(event["is_debug"], KIsDebugBuild ? "True" : "False");
    EXPECT_EQ(event["perf_average_fps"], 60);
    EXPECT_EQ(event["highest_unlocked_level"], 5);
    EXPECT_EQ(event["custom_session_number"], 1);
    EXPECT_EQ(event["current_energy"], 65);
}

TEST(Analytics, ATransactionListsItsOriginAndUpToNineLinesASide) {
    Game game;
    IAnalyticsService& analytics = game.Resolve<IAnalyticsService>();
    const ItemConfig& coins = game.Resolve<IItemCatalog>().GetItemsOfType(ItemType::Currencies).front();
    // Key "ItemPayout1" and amount 7 give ItemPayout1Id, ItemPayout1Name and ItemPayout1Amount=7.
    // The leading space lets the results be joined directly.
    const auto line = [&coins](const char* key, int amount) {
        return fmt::format(" {0}Id={1} {0}Name={2} {0}Amount={3}", key, coins.Id, coins.Item.Name(), amount);
    };
    const std::string start = "event=economy_transaction ";
    // Taken from the savegame, because the event reports the current quest and the transaction is
    // not given one.
    const int quest = game.SaveData()["Quests"]["Current"];
    // Payments come before payouts, and each side numbers its lines from 1. The price for quest
    // resources is multiplied out: 10 coins for each of 3 make one payment of 30.
    const std::pair<TransactionData, std::string> cases[] = {
        {TransactionData::Iap({.Id = "pile", .TransactionId = "t1"}, {{coins.Id, 7}}),
         "item_name=pile transaction_id=t1 source=IapPurchase" + line("ItemPayout1", 7)},
        {TransactionData::RewardedAd(AdPlacement::Revive, {}), "ad_placement=Revive source=RewardedAd"},
        {TransactionData::QuestResourcesForCoins({coins.Id, 10}, 3),
         fmt::format("quest_number={} source=QuestResourcesForCoins", quest) + line("ItemPayment1", 30)},
        {TransactionData::Igp({{coins.Id, 1}, {coins.Id, 2}}, {{coins.Id, 3}}),
         "source=ShopIgpPurchase" + line("ItemPayment1", 1) + line("ItemPayment2", 2) + line("ItemPayout1", 3)},
    };
    ClearJournal(game);
    for (const auto& [transaction, expected] : cases) {
        analytics.TrackTransaction(transaction);
        EXPECT_THAT(TakeSent(game), ElementsAre(start + expected));
    }

    // Nine lines of the same item must stay nine lines: the event can end with ItemPayout9 only if
    // equal items are not merged.
    const TransactionData::Lines nine(9, {coins.Id, 1});
    analytics.TrackTransaction(TransactionData::Igp(nine, nine));
    EXPECT_THAT(TakeSent(game), ElementsAre(testing::EndsWith(line("ItemPayout9", 1))));
    // Ten lines are one too many. The call throws before anything is logged, so no shortened event
    // goes out.
    EXPECT_THROW(analytics.TrackTransaction(TransactionData::Revive({10, {coins.Id, 1}})), std::logic_error);
    EXPECT_THAT(TakeSent(game), IsEmpty());
}

TEST(Analytics, EveryVideoReportsItsRevenueButOnlyAWholeOneCountsAsWatched) {
    Game game;
    IAdService& ads = game.Resolve<IAdService>();
    const auto watch = [&](int seconds) {
        // The video has to be available before the journal is cleared, so that nothing logged up
        // to then gets into the result.
        game.StepUntil([&ads] { return ads.IsAdAvailable().Value(); }, "a video");
        ClearJournal(game);
        // The task is not awaited, because the frames stepped below are what moves the video on.
        ads.PlayAd(AdPlacement::Revive).Forget();
        // Sixty frames make a second, so watch(6) lets 360 frames pass before the close button is
        // pressed.
        game.Step(seconds * 60);
        game.Press("VideoDialog/_closeButton");
        game.Step(5);
        return TakeSent(game);
    };
    // Only the start is compared, which leaves the name of the ad unit open.
    const auto revenue = testing::StartsWith("source=ad_mediation revenue=0.01 currency=USD network=Simulation unit=");
    EXPECT_THAT(watch(1), ElementsAre(revenue));
    // A whole video adds an event and an attribution to the revenue. The event stands first
    // because TakeSent lists events before attributions.
    EXPECT_THAT(watch(6),
                ElementsAre("event=ad_watched level=1 ad_placement=Revive", revenue,
                            "token=adseen partner.ad_placement=Revive callback.level=1 callback.ad_placement=Revive"));
}

TEST(Analytics, TheStartUpTimeIsSentOnceAndLeavesOutTheWaitForConsent) {
    Game game{{.Launch = false}};
    game.Start();
    // Ten seconds pass here before the first scene is entered. The time expected below is about
    // 0.6 seconds, so this wait must not be counted.
    game.Step(600);
    game.EnterFirstScene();
    // Sent by the start-up itself, as it leaves the splash; a later call sends nothing.
    const std::vector<Json> events = EventsOf(game, "startup_loading_time");
    // Stops the test here if the count is wrong, since the next line reads the first element.
    ASSERT_THAT(events, SizeIs(1));
    EXPECT_NEAR(events[0]["perf_startup_time_in_seconds"].get<double>(), 0.6, 0.2);

    game.Resolve<ILoadingTimeService>().SetLoaded();
    EXPECT_THAT(EventsOf(game, "startup_loading_time"), SizeIs(1));
}

} // namespace

} // namespace Driftwood
