/*
 * Tests small helpers one at a time: list operations, logging with tags, the link for an e-mail,
 * and the first value of the vibration setting. The tests share no fixture; those that need
 * logging, files or preferences create a TestEngine of their own first.
 */
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/logging/Logger.h"
#include "foundation/logging/TransientLogger.h"
#include "foundation/providers/EmailUtility.h"
#include "foundation/settings/PlayerPrefsManager.h"
#include "platform/device/Journal.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

using testing::ElementsAre;

TEST(EnumerableExtensions, KeepTheOrderThatDealsRelyOn) {
    using namespace EnumerableExtensions;
    const std::vector numbers{1, 2, 2, 3, 2};
    // Each element to subtract removes one match, starting from the front. Two of the three 2s go
    // and the last stays, while 5 has no match and is ignored.
    EXPECT_THAT(SubtractElements(numbers, {2, 5, 2}), ElementsAre(1, 3, 2));
    EXPECT_THAT(ChunkBy(numbers, 3), ElementsAre(ElementsAre(1, 2, 2), ElementsAre(3, 2)));
    // Elements with equal keys keep their order: the even numbers have key 0 and come first, then
    // 1 before 3.
    EXPECT_THAT(OrderBy(numbers, [](int number) { return number % 2; }), ElementsAre(2, 2, 2, 1, 3));
    // 1 and 3 share the lowest key, -1, and the first of them wins.
    EXPECT_EQ(MinBy(numbers, [](int number) { return -(number % 2); }), 1);

    RandomSource random{1};
    std::map<std::vector<int>, int> orders;
    // Three numbers have six orders, so 600 shuffles give about 100 of each. More than 70 leaves
    // room for chance, and the fixed seed makes the result repeatable.
    for (int i = 0; i < 600; ++i) ++orders[Shuffle(std::vector{1, 2, 3}, random)];
    EXPECT_THAT(orders, testing::AllOf(testing::SizeIs(6), testing::Each(testing::Pair(testing::_, testing::Gt(70)))));
}

TEST(Logging, ATagColoursTheMessageAndADisabledLoggerSaysNothing) {
    const TestEngine engine;
    std::vector<std::string> heard;
    const Subscription watch = Logger::Instance().OnLogged().Subscribe(
        [&](const LogEntry& entry) { heard.push_back(entry.Message + "|" + entry.Description); });
    TransientLogger logger;
    testing::internal::CaptureStderr();
    // An assert reaches the subscribers but not stderr, so it appears only in the second of the
    // two expected outputs.
    logger.Log(LogType::Assert, "unprinted", {});
    logger.SetTag("Animation").Error("a", "b");
    logger.SetIsEnabled(false);
    logger.Error("unheard");
    // A consumer that is handed the global logger by mistake logs untagged, and is told so.
    EXPECT_EQ(&Logger::Instance().SetTag("Animation"), &Logger::Instance());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: [<color=#D6B6B6>Animation</color>] a\nb\n"
                                                      "error: Use a transient logger if you want to set a tag\n");
    EXPECT_THAT(heard, ElementsAre("unprinted|", "[<color=#D6B6B6>Animation</color>] a|b",
                                   "Use a transient logger if you want to set a tag|"));
}

TEST(EmailUtility, TheTextsCannotAddFieldsToTheLink) {
    const TestEngine engine;
    // A plain & or = in the body would start a new field, so they become %26 and %3D. The é turns
    // into its two UTF-8 bytes.
    EmailUtility::SendEmail("help@example.org", "Ticket #1+é", "a&cc=b\n");
    EXPECT_THAT(engine.Files.Read(Journal::KFileName),
                testing::HasSubstr("mailto:help@example.org?subject=Ticket%20%231%2B%C3%A9&body=a%26cc%3Db%0A"));
}

TEST(PlayerPrefsManager, VibrationIsOnAtFirstOnlyOnIos) {
    for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer}) {
        // A new engine for each platform shows the value before any setting was made.
        const TestEngine engine{1, platform};
        EXPECT_EQ(PlayerPrefsManager::Instance().VibrationEnabled(), platform == RuntimePlatform::IPhonePlayer);
    }
}

} // namespace
} // namespace Driftwood
