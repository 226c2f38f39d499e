/*
 * Follows the game from launch to its first scene: what is written before consent, what broken
 * settings cost and where a test level leads. With Launch set to false the game is built but not
 * started, which lets a test put files in place or start it more than once.
 */
#include "foundation/settings/PlayerPrefsManager.h"
#include "platform/device/Journal.h"
#include "support/Game.h"
#include "support/TestLevels.h"

namespace Driftwood {
namespace {

using testing::HasSubstr;

TEST(StartUp, NothingIsSavedOrSentBeforeConsentAndItIsAskedForOnce) {
    Game game{{.Launch = false}};
    // The second pass quits and launches again without having answered, and has to find the same
    // state: still in Root and no other file written.
    for (int launch = 0; launch < 2; ++launch) {
        if (game.IsRunning()) game.Quit();
        game.Start();
        game.Step(120);
        game.Background(600);
        EXPECT_EQ(game.Scene(), "Root");
        // Each also accepts an empty set of files, so settings.json may exist but doesn't have to.
        EXPECT_THAT(game.Files.Contents, testing::Each(testing::Key("settings.json")));
        EXPECT_EQ(game.TextOf("GameInitializer/_idText"), std::nullopt);
    }
    game.Press("GdprPanelView/_moreInfoButton");
    // The journal is a file of its own, so the check above has shown that it didn't exist before
    // this press.
    EXPECT_THAT(game.Files.Read(Journal::KFileName), HasSubstr("privacy"));
    game.EnterFirstScene();
    EXPECT_EQ(game.Scene(), "Main");
    const std::string id = PlayerPrefsManager::Instance().UserId();
    EXPECT_THAT(game.Files.Read("savegame.json"), HasSubstr('"' + id + '"'));

    game.Kill();
    game.Start();
    EXPECT_EQ(game.TextOf("GameInitializer/_idText"), id);
    // Nothing is pressed after the restart, so the consent must have been read back from disk.
    game.StepUntil([&] { return game.Scene() == "Main"; }, "the map, with no tap", 2);
}

TEST(StartUp, BrokenSettingsOnlyCostTheConsent) {
    // Empty text, a root of the wrong type, nesting deep enough to exhaust the stack of a parser
    // that recurses without limit, and known keys with values of the wrong type.
    for (const std::string& text : {std::string{}, std::string{"[1]"}, std::string(100'000, '['),
                                    std::string{R"({"Gdpr.Accepted": "yes", "UserInfo.Id": 5})"}}) {
        Game game{{.Launch = false}};
        game.Files.Contents["settings.json"] = text;
        game.Start();
        game.Press("GdprPanelView/_acceptButton");
        game.StepUntil([&] { return game.Scene() == "Main"; }, "the map");
    }
}

TEST(StartUp, ATestLevelSkipsConsentAndABadOneIsLoggedAndForgotten) {
    // Only the first text is a playable level. Each of the others costs one logged error and leads
    // to the map.
    const std::pair<std::string, const char*> cases[] = {
        {LevelText(Spread("AAA")), "Gameplay"}, {"{", "Main"}, {"{}", "Main"}, {"", "Main"}};
    for (const auto& [level, scene] : cases) {
        Game game{OnLevel(level)};
        const bool played = game.Scene() == "Gameplay";
        EXPECT_EQ(game.Scene(), scene) << level;
        EXPECT_EQ(PlayerPrefsManager::Instance().GdprAccepted(), !played);
        EXPECT_THAT(game.TakeErrors(), testing::SizeIs(played ? 0 : 1)) << level;
        // The new launch options name only the platform, so a restart into the level would mean
        // that it had been remembered.
        game.Options().Launch = {RuntimePlatform::Editor};
        game.Restart();
        EXPECT_EQ(game.Scene(), "Main");
    }
}

} // namespace
} // namespace Driftwood
