/*
 * Checks the reminders that the game schedules when the player leaves, and what becomes of them on
 * return. They are kept twice: as a list in the settings, which Remembered reads, and in
 * LocalNotificationCenter, which delivers them. The tests move the clock, send the game to the
 * background or restart it, and then compare both places. The last test checks the rules for the
 * config file instead.
 */
#include "economy/energy/IEnergyModel.h"
#include "platform/device/notifications/LocalNotificationCenter.h"
#include "platform/storage/StoredSettings.h"
#include "services/Calls.h"
#include "services/notifications/IPushNotificationService.h"
#include "services/notifications/PushNotificationConfig.h"
#include "services/notifications/PushNotificationStorage.h"
#include "support/Refusal.h"

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* KKey = PushNotificationStorage::KNotificationCachePrefKey;

/// "type@fire time" of each record on disk.
std::vector<std::string> Remembered(const Game& game) {
    std::vector<std::string> records;
    // Parsed twice, because the settings hold the list as a string that is itself JSON.
    for (const Json& record : ParseJson(ParseJson(game.Files.Read("settings.json")).at(KKey).get<std::string>()))
        records.push_back(JsonText(record["NotificationType"]) + "@" + record["FireTime"].get<std::string>());
    return records;
}

void SetClock(Game& game, const char* time) {
    game.Clock().SetUtcNow(*DateTime::Parse(time));
    // An absence of no length makes the game leave and return at the new time.
    game.Background(0);
}

TEST(PushNotifications, LeavingReplacesTheRemindersInLocalTime) {
    Game game;
    game.Clock().SetLocalOffset(TimeSpan::FromMinutes(120));
    game.Restart();
    // Three reminders only, for one, three and seven days. The one for energy joins them below,
    // once lives are missing.
    EXPECT_THAT(Remembered(game), SizeIs(3));

    SetClock(game, "2030-01-01T20:00:00+02:00");
    // The offset changes between the second and the third reminder. The third keeps 20:00 on the
    // local clock, which is 17:00 UTC on 8 January instead of 18:00.
    game.Clock().SetLocalOffset(TimeSpan::FromMinutes(180), *DateTime::Parse("2030-01-06T00:00:00Z"));
    // Three missing lives put the energy reminder three minutes after leaving, at 20:03.
    game.Resolve<IEnergyModel>().RemoveEnergy(3);
    game.Background(1);
    EXPECT_THAT(Remembered(game), ElementsAre("100@2030-01-02T20:00:00+02:00", "105@2030-01-04T20:00:00+02:00",
                                              "110@2030-01-08T20:00:00+03:00", "200@2030-01-01T20:03:00+02:00"));
    // Four and not seven: the reminders of the first exit have been replaced, not added to.
    EXPECT_THAT(game.Resolve<LocalNotificationCenter>().Scheduled(), SizeIs(4));
}

TEST(PushNotifications, ReturningEmptiesTheTrayAndKeepsWhatIsScheduled) {
    Game game;
    // Two days away deliver the reminder for the first day and leave those for three and seven
    // days scheduled.
    game.Background(2 * 86'400);
    EXPECT_THAT(CallsOf(game, "notifications", "Delivered"), SizeIs(1));
    EXPECT_EQ(game.Resolve<LocalNotificationCenter>().DisplayedCount(), 0);
    EXPECT_THAT(game.Resolve<LocalNotificationCenter>().Scheduled(), SizeIs(2));

    // Quitting schedules all three anew from this moment. Within four days those for one and three
    // days arrive, which with the earlier one makes three deliveries.
    game.Quit();
    game.Clock().Advance(TimeSpan::FromDays(4));
    game.Launch();
    EXPECT_THAT(CallsOf(game, "notifications", "Delivered"), SizeIs(3));
    EXPECT_EQ(game.Resolve<LocalNotificationCenter>().DisplayedCount(), 0);
}

TEST(PushNotifications, OneInThePastDoesNotReplaceOneToCome) {
    Game game;
    IPushNotificationService& service = game.Resolve<IPushNotificationService>();
    std::vector<std::string> received;
    const Subscription listening = service.NotificationReceived().Subscribe(
        [&received](const PushNotificationIntent& intent) { received.push_back(intent.Title); });
    const DateTime now = game.Clock().UtcNow();
    service.Schedule({.Type = PushNotificationType::Test, .Title = "soon", .FireTime = now + TimeSpan::FromSeconds(1)});
    // Both have the same type, so this one would take the place of the first if a time in the past
    // were accepted.
    service.Schedule({.Type = PushNotificationType::Test, .Title = "late", .FireTime = now - TimeSpan::FromSeconds(1)});

    // The first is due after 60 frames: 50 are too few, and 70 are enough.
    game.Step(50);
    EXPECT_THAT(received, IsEmpty());
    game.Step(20);
    EXPECT_THAT(received, ElementsAre("soon"));
}

TEST(PushNotifications, BrokenStoredListsDoNotStopTheGame) {
    // Each text comes with the number of errors it must log. An id that is not a number is no
    // error, unlike a time that cannot be read.
    const std::pair<const char*, size_t> cases[] = {
        {"[{", 1},
        {"{}", 1},
        {R"([{"NotificationId": "1", "NotificationType": 100, "FireTime": "soon"}])", 1},
        {R"([{"NotificationId": "x1", "NotificationType": 100, "FireTime": "2030-01-01T00:00:00Z"}])", 0},
    };
    for (const auto& [stored, errors] : cases) {
        SCOPED_TRACE(stored);
        Game game{{.Launch = false}};
        // The same broken text goes into both places, the settings and the file of the
        // notification center.
        game.Files.Contents = {{"settings.json", JsonText({{KKey, stored}})},
                               {LocalNotificationCenter::KFileName, stored}};
        game.Launch();
        // Taking the errors is also necessary because Game fails the test over any that are left.
        EXPECT_THAT(game.TakeErrors(), SizeIs(errors));
        game.Background(1);
        EXPECT_THAT(Remembered(game), SizeIs(3));
        EXPECT_THAT(CallsOf(game, "notifications", "CancelScheduled"), IsEmpty());
    }
}

TEST(PushNotifications, AFailureToScheduleIsLoggedAndTheNextIsStillTried) {
    Game game;
    // Only the file of the notification center refuses writing, so the settings can still be
    // saved.
    game.Files.FailsWriting = [](const std::string& name) { return name == LocalNotificationCenter::KFileName; };
    game.Background(1);
    // Must be undone before the test ends, because the game quits then and would log new failures
    // that nobody takes.
    game.Files.FailsWriting = nullptr;
    // One error for each of the three reminders shows that the first failure did not stop the
    // others.
    EXPECT_THAT(game.TakeErrors(), SizeIs(3));
    EXPECT_THAT(game.Resolve<LocalNotificationCenter>().Scheduled(), IsEmpty());
}

TEST(PushNotifications, AnEntryMustBeOfAKnownTypeAndWhatItLeavesOutTakesItsDefault) {
    // The "-" in the pointer appends an entry. The message names index 4 because the file already
    // has four.
    EXPECT_EQ(Refusal<PushNotificationConfig>("push_notifications", "/_pushNotifications/-",
                                              R"({"_type": 101, "_textVariants": [{"_title": "", "_text": ""}]})"),
              "push_notifications: _pushNotifications[4]._type: expected 0, 100, 105, 110 or 200");

    // Every reminder must have texts, so the file loads only if the entry without a type is taken for the first day.
    Json file = ParseJson(ReadTextFile(TestAssets().PathOf("config/push_notifications.json")));
    Json& firstDay = file["_pushNotifications"][0];
    // Without this the erased type could be another one, and loading the file would prove nothing
    // about the default.
    ASSERT_EQ(firstDay["_type"], static_cast<int>(PushNotificationType::Inactive1d));
    firstDay.erase("_type");
    firstDay["_textVariants"][0].erase("_title");
    EXPECT_NO_THROW(PushNotificationConfig{ConfigReader::Parse("push_notifications", JsonText(file))});
}

} // namespace

} // namespace Driftwood
