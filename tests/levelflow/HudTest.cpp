/*
 * Checks what the HUD shows against what is saved. The lives and their timer are read from
 * prepared saves. The coin and star counters are allowed to lag behind the save until something
 * brings them up to date.
 */
#include "economy/currencies/ICurrenciesPersistence.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "levelflow/hud/DelayedUIFacade.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "levelflow/text/InlineSprites.h"
#include "support/Game.h"

namespace Driftwood {
namespace {

TEST(Hud, ShowsTheLivesAndTheTimerThatMatters) {
    // Timer is a pattern that must match the whole text. Its last digit stays open, because a few
    // frames have passed by the time it is read.
    const struct {
        const char* Energy;
        std::string Lives;
        const char* Timer;
    } cases[] = {
        {R"("CurrentAmount": 60)", "60/60", ""},
        {R"("CurrentAmount": 75)", "75/60", ""},
        {R"("CurrentAmount": 7, "RefillStartedUtc": "2030-01-01T11:59:50Z")", "7/60", "0:4[0-9]"},
        {R"("DiscountedEnergyFinishUtc": "2030-01-01T12:30:00Z")", InlineSprites::Infinite, "29:5[0-9]"},
        {R"("DiscountedEnergyFinishUtc": "2030-01-01T14:00:00Z")", InlineSprites::Infinite, "1:59:5[0-9]"},
    };
    for (const auto& [energy, lives, timer] : cases) {
        const Game game{{.SaveData = std::string{R"({"Energy": {)"} + energy + "}}"}};
        EXPECT_EQ(game.TextOf("HudEnergyView/_energyText"), lives);
        // A timer that is not shown becomes an empty text, which only the empty pattern matches.
        EXPECT_THAT(game.TextOf("HudEnergyView/_timeLeftText").value_or(""), testing::MatchesRegex(timer));
    }
}

TEST(Hud, ANewSceneSettlesTheCoinsButLeavesTheStarsToTheirFlight) {
    Game game;
    const auto& counters = game.Resolve<DelayedUIFacade>();
    // The 500 coins go straight into the save, and the HUD shows just the 120 handed to its
    // counter. The scene switch then replaces that with the saved amount, while the two saved
    // stars stay uncounted.
    game.Resolve<ICurrenciesPersistence>().AddCurrency(500, CurrencyType::Coins);
    game.Resolve<IProgressPersistence>().SetLevelProgress({{1, {.MaxStars = 2}}});
    counters.Coin().AddAmount(120);
    EXPECT_EQ(game.TextOf("HudCoinsView/_coinsAmountText"), "120");

    game.Resolve<ISceneManagementService>().SwitchToMainScene();
    game.Settle();
    EXPECT_EQ(game.TextOf("HudCoinsView/_coinsAmountText"), "500");
    EXPECT_EQ(counters.Star().DelayedAmount().Value(), 0);
}

} // namespace
} // namespace Driftwood
