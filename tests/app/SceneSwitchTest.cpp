/*
 * Plays scene switches frame by frame and checks what they do to input, competing requests, the
 * savegame and time. A test requests a switch and then calls RunToEnd, which steps the game until
 * the new scene reports itself initialized. The player starts with 100 coins, and the amounts
 * expected later are counted from there.
 */
#include "driver/Look.h"
#include "economy/currencies/ICurrenciesPersistence.h"
#include "foundation/savegame/ISavegameService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/time/IPauseService.h"
#include "platform/scene/Stage.h"
#include "support/SeasonedPlayer.h"

namespace Driftwood {
namespace {

struct SceneSwitch : testing::Test {
    /// Runs a switch to its end and returns its frames. In none of them may the player reach anything.
    int RunToEnd() {
        bool initialized = false;
        const Subscription watch = Scenes.OnSceneInitialized().Subscribe([&] { initialized = true; });
        int frames = 0;
        // The limit turns a switch that never ends into a failed expectation after the loop
        // instead of a hang.
        for (; !initialized && frames < 300; ++frames) {
            const Json look = Look(Player);
            EXPECT_TRUE(look["busy"].get<bool>() && look["targets"].empty()) << "frame " << frames;
            // Competes with the running switch in every frame. The callers then check that the
            // scene requested first is the one that came.
            Scenes.SwitchToMainScene();
            Scenes.ReloadSavegameScene();
            Player.Step();
        }
        EXPECT_TRUE(initialized);
        return frames;
    }

    static bool Blurs() { return Engine::Current().World().PostProcess().BlurSettings.Enabled; }

    Game Player{SeasonedPlayer(100)};
    ISceneManagementService& Scenes = Player.Resolve<ISceneManagementService>();
};

TEST_F(SceneSwitch, BlocksInputDropsOtherRequestsSavesAndUnpauses) {
    Player.Settle();
    EXPECT_FALSE(Blurs());
    // 100 + 7654221 = 7654321, the digits looked for in the file below. The test never asks for a
    // save, so finding them shows that the switch wrote one.
    Player.Resolve<ICurrenciesPersistence>().AddCurrency(7654221, CurrencyType::Coins);
    // Paused beforehand, so that the time scale of 1 further down is the work of the switch.
    Player.Resolve<IPauseService>().Pause();
    Scenes.SwitchToGameplayScene();
    EXPECT_GT(RunToEnd(), 45);
    EXPECT_EQ(Player.Scene(), "Gameplay");
    EXPECT_TRUE(Blurs());
    EXPECT_EQ(Engine::Current().TimeScale(), 1);
    EXPECT_THAT(Player.Files.Read("savegame.json"), testing::HasSubstr("7654321"));

    Scenes.SwitchToGameplayScene();
    EXPECT_LT(RunToEnd(), 10) << "a restart shows no loading screen";
    Player.Settle();
    EXPECT_THAT(Player.BoardTiles(), testing::Not(testing::IsEmpty()));
}

TEST_F(SceneSwitch, AReplacedSavegameTakesOverUnderEitherScene) {
    auto& savegame = Player.Resolve<ISavegameService>();
    const std::string earlier = savegame.GetSavegameJsonString();
    for (const bool inLevel : {false, true}) {
        // Raises the coins from 100 to 150. Reading 100 at the end of the pass then proves that
        // the earlier savegame has taken over.
        Player.Resolve<ICurrenciesPersistence>().AddCurrency(50, CurrencyType::Coins);
        if (inLevel) Scenes.SwitchToGameplayScene();
        Player.Settle();
        ASSERT_TRUE(savegame.Overwrite(earlier));
        Scenes.ReloadSavegameScene();
        // Comes after the reload request and has to be dropped, so the pass ends in Main.
        Scenes.SwitchToGameplayScene();
        RunToEnd();
        EXPECT_EQ(Player.Scene(), "Main");
        EXPECT_EQ(Player.TextOf("HudCoinsView/_coinsAmountText"), "100");
    }
}

TEST_F(SceneSwitch, TheGameMayEndInAnyFrameOfASwitch) {
    // The first test shows that this switch takes more than 45 frames, so each of these counts
    // stops inside it. Between 30 and 35 every frame is tried.
    for (const int frames : {0, 15, 30, 31, 32, 33, 34, 35, 45}) {
        // Resolved again in each pass, because `Scenes` was bound before the restarts.
        Player.Resolve<ISceneManagementService>().SwitchToGameplayScene();
        Player.Step(frames);
        Player.Restart();
        EXPECT_EQ(Player.TextOf("HudCoinsView/_coinsAmountText"), "100") << frames;
    }
}

} // namespace
} // namespace Driftwood
