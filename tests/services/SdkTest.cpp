/*
 * Starts games on different platforms and reads the journal to see which outside services were
 * called, and with what. The first tests cover the launch: what each platform starts, that nothing
 * is called before consent, and that failing services do not keep the game from its first scene.
 * The vibration tests clear the journal before every call, so that the text they compare comes
 * from that call alone.
 */
#include "app/EarlyDeviceServices.h"
#include "foundation/providers/IosAppTrackingTransparencyUtility.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/device/social/LocalSocial.h"
#include "services/Calls.h"
#include "services/haptics/IVibrationService.h"
#include "services/haptics/VibrationConfig.h"
#include "services/sdk/FacebookService.h"
#include "services/sdk/FirebaseService.h"
#include "support/Refusal.h"

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(OutsideServices, StartAsEachPlatformRequires) {
    const struct {
        RuntimePlatform Platform;
        std::string AdvertisingIdStart;
        size_t AttributionStarts, TrackingRequests, EditorApps;
    } cases[] = {
        {RuntimePlatform::Desktop, "", 1, 0, 0},
        {RuntimePlatform::Android, "and", 1, 0, 0},
        {RuntimePlatform::IPhonePlayer, "ios", 1, 1, 0},
        {RuntimePlatform::Editor, "", 0, 0, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.Platform));
        const Game game{On(expected.Platform)};
        // An empty id yields an empty prefix, which is what the platforms without an advertising
        // id expect.
        EXPECT_EQ(game.Resolve<IPlayerPrefsManager>().AdvertisingId().substr(0, 3), expected.AdvertisingIdStart);
        EXPECT_THAT(CallsOf(game, "tracking", "RequestAuthorization"), SizeIs(expected.TrackingRequests));
        EXPECT_THAT(CallsOf(game, "analytics", "CreateApp"), SizeIs(expected.EditorApps));
        EXPECT_THAT(CallsOf(game, "attribution", "SetDeviceToken"), SizeIs(1));
        EXPECT_THAT(CallsOf(game, "social", "SetAdvertiserTrackingEnabled"), ElementsAre(Json{{"enabled", true}}));
        const std::vector<Json> starts = CallsOf(game, "attribution", "Start");
        EXPECT_THAT(starts, SizeIs(expected.AttributionStarts));
        // Runs no checks in the editor, where the list is empty.
        for (const Json& start : starts) {
            EXPECT_EQ(start["environment"], KIsDebugBuild ? "sandbox" : "production");
            EXPECT_EQ(start["allowSuppressLogLevel"], !KIsDebugBuild);
        }
    }
}

TEST(OutsideServices, HearNothingBeforeConsent) {
    // The game starts but the consent panel is never accepted. Running, going to the background
    // and quitting must not even create the journal.
    Game game{{.Launch = false}};
    game.Start();
    game.Step(120);
    game.Background(10);
    game.Quit();
    EXPECT_FALSE(game.Files.Exists(Journal::KFileName));
}

TEST(OutsideServices, TrackingIsNotAskedForOnOldSystems) {
    const TestEngine engine{1, RuntimePlatform::IPhonePlayer};
    // Version 13.7 is still refused and 14.0 is the first accepted here.
    EXPECT_FALSE(IosAppTrackingTransparencyUtility::IsSupported(LocalTrackingConsent{{13, 7}}));
    EXPECT_TRUE(IosAppTrackingTransparencyUtility::IsSupported(LocalTrackingConsent{{14, 0}}));
}

TEST(OutsideServices, OnlyErrorsBecomeCrashReports) {
    Game game;
    // The launch writes to the journal too, and the size check below counts every line.
    ClearJournal(game);
    Logger::Instance().Log(LogType::Warning, "Clouds", "grey");
    Logger::Instance().Error("Storm", "from the west");
    game.TakeErrors();

    const std::vector<Json> lines = game.JournalOf("crashes");
    // Both lines come from the one error, its detail first and then its message; the warning
    // leaves none.
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_EQ(lines[0]["with"]["line"], "from the west");
    EXPECT_EQ(lines[1]["with"]["message"], "Storm");
}

TEST(OutsideServices, TheGameStartsWhenTheyFail) {
    Game game{{.Launch = false}};
    game.Start();
    // Has to be set before consent is given, as the services start after it.
    EarlyDeviceServices::Instance().Analytics.SetDependencyStatus(DependencyStatus::Missing);
    game.Press("GdprPanelView/_acceptButton");
    // The social service can only be told to fail once the root container holds it, and it must be
    // told before the first scene is entered.
    game.StepUntil([&game] { return game.TryResolve<LocalSocial>() != nullptr; }, "the root container");
    game.Resolve<LocalSocial>().SetInitFails(true);
    game.EnterFirstScene();

    EXPECT_EQ(game.Scene(), "Main");
    // One error for each failed service. They go to the log and not to the crash reports.
    EXPECT_THAT(game.TakeErrors(), SizeIs(2));
    EXPECT_FALSE(game.Resolve<IFirebaseService>().IsInitialized());
    EXPECT_FALSE(game.Resolve<IFacebookService>().IsInitialized());
    EXPECT_THAT(CallsOf(game, "crashes", "LogException"), IsEmpty());
    EXPECT_THAT(CallsOf(game, "social", "ActivateApp"), IsEmpty());
}

/// What the motor does for these settings.
std::string Felt(Game& game, const VibrationSettings& settings) {
    ClearJournal(game);
    game.Resolve<IVibrationService>().Vibrate(settings);
    std::string felt;
    for (const Json& line : game.JournalOf("vibration")) felt += JsonText(line["with"]);
    return felt;
}

TEST(Vibration, NeedsAndroidTheSwitchAndADuration) {
    {
        Game game{On(RuntimePlatform::Android)};
        // The switch starts out off on Android, so even settings with a duration stay silent.
        EXPECT_EQ(Felt(game, {}), "");
        game.Resolve<IVibrationService>().SetVibrationEnabled(true);
        EXPECT_EQ(Felt(game, {}), R"({"milliseconds":4,"amplitude":-1})");
        EXPECT_EQ(Felt(game, {.VibrationTypeAndroid = VibrationTypeAndroid::HeavyClick}), R"({"effect":"HeavyClick"})");
        // A duration of 0 silences an effect as well, although the effect's own call carries no
        // duration.
        EXPECT_EQ(Felt(game, {.VibrationTypeAndroid = VibrationTypeAndroid::Click, .VibrateDuration = 0}), "");
    }
    Game game{On(RuntimePlatform::IPhonePlayer)};
    // Here the switch is on from the start, so the silence below is due to the platform alone.
    EXPECT_TRUE(game.Resolve<IVibrationService>().VibrationEnabled());
    EXPECT_EQ(Felt(game, {}), "");
}

TEST(Vibration, WhatTheFileLeavesOutTakesItsDefault) {
    const VibrationConfig config{ConfigReader::Parse(
        "vibration", R"({"_matchTilesVibration": {"_vibrationTypeAndroid": 1, "_vibrateDuration": 20}})")};
    // Order: iOS type, Android type, duration, amplitude. The second check gets 1 and 20 from the
    // file and fills in 0 and -1.
    const auto fields = [](const VibrationSettings& settings) {
        return fmt::format("{} {} {} {}", static_cast<int>(settings.VibrationTypeIos),
                           static_cast<int>(settings.VibrationTypeAndroid), settings.VibrateDuration,
                           settings.VibrateAmplitude);
    };
    EXPECT_EQ(fields(config.SelectTileVibration()), "0 0 4 -1");
    EXPECT_EQ(fields(config.MatchTilesVibration()), "0 1 20 -1");
    // 256 is one above the upper bound. The message names the field by its path and gives the
    // allowed range.
    EXPECT_EQ(Refusal<VibrationConfig>("vibration", "/_selectTileVibration/_vibrateAmplitude", "256"),
              "vibration: _selectTileVibration._vibrateAmplitude: expected a whole number from -1 to 255");
}

} // namespace

} // namespace Driftwood
