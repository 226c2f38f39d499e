/*
 * Runs a whole game on a simulated clock and checks when the savegame is saved and which times its
 * metadata gather.
 */
#include "foundation/savegame/ISavegameService.h"
#include "foundation/savegame/Savegame.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/time/IPauseService.h"
#include "support/Game.h"

namespace Driftwood {
namespace {

TEST(SavegameSaveScheduler, SavesEveryMinuteAndWheneverThePlayerLeaves) {
    Game game;
    EXPECT_TRUE(game.Files.Exists("savegame.json"));
    int saves = 0;
    const Subscription counting = game.Resolve<ISavegameService>().OnBeforeSave().Subscribe([&saves] { ++saves; });
    // Returns the saves since the last call, including those made before the clock moves here, and
    // resets the count.
    const auto savesWithin = [&](int seconds) {
        game.Clock().Advance(TimeSpan::FromSeconds(seconds));
        game.Step();
        return std::exchange(saves, 0);
    };

    // Ten minutes away give one save, not ten, and the next follows 60 seconds later.
    game.Background(600);
    EXPECT_EQ(savesWithin(0), 1);
    EXPECT_EQ(savesWithin(59), 0);
    EXPECT_EQ(savesWithin(1), 1);
    EXPECT_EQ(savesWithin(60), 1);

    // The minute is not measured by the UTC clock: a day back neither triggers nor delays a save.
    game.Clock().SetUtcNow(game.Clock().UtcNow() - TimeSpan::FromDays(1));
    EXPECT_EQ(savesWithin(0), 0);
    EXPECT_EQ(savesWithin(60), 1);

    game.Resolve<ISceneManagementService>().SwitchToMainScene();
    game.Settle();
    EXPECT_EQ(savesWithin(0), 1);

    game.Quit();
    EXPECT_GE(saves, 1);
}

TEST(SavegameMetadata, CountsWholeMillisecondsOfUnpausedPlay) {
    Game game;
    const SavegameMetadata& metadata = game.Resolve<ISavegameService>().Savegame().Medadata;
    const TimeSpan before = metadata.TotalPlayTime;
    game.Step(10);
    game.Resolve<IPauseService>().Pause();
    game.Step();
    game.Background(600);
    game.Step(10);
    // Ten frames of 17 ms before Pause; the time away and the later frames add nothing, though
    // UpdatedUtc moves on.
    EXPECT_EQ(metadata.TotalPlayTime, before + TimeSpan::FromSeconds(0.170));
    EXPECT_EQ(metadata.UpdatedUtc, game.Clock().UtcNow());
}

} // namespace

} // namespace Driftwood
