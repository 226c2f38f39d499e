/*
 * Works the settings panel as a player does and checks the effects on audio, vibration and the
 * links that are opened. Links are read from the journal of the system calls, so a test sees the
 * exact address that was requested.
 */
#include "foundation/panels/IPanelManagementService.h"
#include "levelflow/screens/ComingSoonView.h"
#include "platform/device/ISystem.h"
#include "services/haptics/IVibrationService.h"
#include "support/Game.h"

#include "foundation/settings/IAppConfig.h"
#include "foundation/settings/IPlayerPrefsManager.h"

namespace Driftwood {
namespace {

/// Past the castaway's first words, which a new game opens with.
const GameSetup KReturningPlayer{.SaveData = R"({"Flags": {"IntroAnimationPlayed": true}})"};

// Reads the newest entry of the journal, so something must have been recorded before, or back()
// has no element to return.
std::string LastUrl(const Game& game) {
    return game.JournalOf("system").back().at("with").at("url");
}

TEST(Settings, SwitchesActAtOnceAndSurviveARestart) {
    Game game{KReturningPlayer};
    game.Press("MainScreenView/_settingsButton");
    for (const char* toggle : {"_musicToggle", "_soundsToggle", "_vibrationToggle"})
        game.Press(std::string{"SettingsPanelView/"} + toggle);
    // Opened from the main screen, the panel offers no way to quit a level, and the savegame
    // button depends on the kind of build.
    EXPECT_FALSE(game.FindTarget("SettingsPanelView/_quitButton"));
    EXPECT_EQ(game.FindTarget("SettingsPanelView/_debugSavegameButton").has_value(), KIsDebugBuild);
    EXPECT_FALSE(game.Audio().MusicPlaying);

    game.Restart();
    // Forgets the clips played so far, so that the empty list below speaks only for the muted
    // sounds after the restart.
    game.Audio().RecentClips.clear();
    game.Press("MainScreenView/_settingsButton");
    game.Settle();
    EXPECT_FALSE(game.Audio().MusicPlaying);
    EXPECT_THAT(game.Audio().RecentClips, testing::IsEmpty());
    // One press on each switch turned the music off but the vibration on, so vibration is off to
    // begin with.
    EXPECT_TRUE(game.Resolve<IVibrationService>().VibrationEnabled());

    game.Press("SettingsPanelView/_musicToggle");
    EXPECT_TRUE(game.Audio().MusicPlaying);
}

TEST(Settings, BothPanelsLinkToTheStoreAndTheSupport) {
    Game game{KReturningPlayer};
    const auto& app = game.Resolve<IAppConfig>();
    // The user id and the version are part of the expected text. The percent codes stand for
    // characters with a meaning of their own in a link, such as %23 for the number sign and %0A
    // for a line break. Only the start is compared, so more may follow the version.
    const std::string mail = "mailto:" + app.SupportEmail() + "?subject=Support%20ticket%20%23" +
                             game.Resolve<IPlayerPrefsManager>().UserId() +
                             "&body=How%20can%20we%20help%20you%3F%0A%0A%0Av" + SystemInfo::KVersion + "%0A";
    const auto expectLinks = [&](std::string_view storeButton, std::string_view mailButton) {
        game.Press(storeButton);
        EXPECT_EQ(LastUrl(game), app.GetPlatformStoreUrl());
        game.Press(mailButton);
        EXPECT_THAT(LastUrl(game), testing::StartsWith(mail));
    };

    game.Press("MainScreenView/_settingsButton");
    expectLinks("SettingsPanelView/_rateUsButton", "SettingsPanelView/_supportButton");
    game.Press("SettingsPanelView/_closeButton");
    game.Settle();
    // Opened through the service, which saves playing up to the point where the panel would
    // appear.
    game.Resolve<IPanelManagementService>().Open<ComingSoonView>();
    expectLinks("ComingSoonView/_reviewButton", "ComingSoonView/_contactUsButton");
}

} // namespace
} // namespace Driftwood
