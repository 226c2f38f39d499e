/*
 * Works the savegame panel through its own buttons and judges the outcome by the scene, the open
 * panels, the coins and the save data. Each test seeds a game with a seasoned player, reaches the
 * panel through OpenPanel and presses a button there. The quick slot is tried with a real savegame
 * and with texts that are none, the prepared savegames one after another.
 */
#include "economy/currencies/ICurrenciesPersistence.h"
#include "foundation/panels/IPanelManagementService.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "meta/quests/IQuestModel.h"
#include "meta/quests/IQuestProvider.h"
#include "platform/scene/Stage.h"
#include "support/SeasonedPlayer.h"

namespace Driftwood {

class DebugSavegamePanelView;
class SettingsPanelView;

namespace {

constexpr const char* KPanel = "DebugSavegamePanelView";

/// From the settings, by their button where the build shows it.
void OpenPanel(Game& game) {
    game.Settle();
    auto& panels = game.Resolve<IPanelManagementService>();
    panels.Open<SettingsPanelView>();
    game.Settle();
    // Both ways end with the panel lying over the settings, so closing it has to bring
    // SettingsPanelView back.
    if (KIsDebugBuild)
        game.Press("SettingsPanelView/_debugSavegameButton");
    else
        panels.OpenAndReturn<DebugSavegamePanelView>();
    game.Settle();
}

int Coins(Game& game) {
    return game.Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value();
}

TEST(DebugSavegamePanel, TheQuickSlotOutlastsARestartAndLoadsInTheMiddleOfALevel) {
    Game game{SeasonedPlayer(40)};
    OpenPanel(game);
    game.Press("DebugSavegamePanelView/_quickSaveButton");
    // The slot holds 40 coins and the running game now has 45, which is how the two states are
    // told apart after the restart.
    game.Resolve<ICurrenciesPersistence>().AddCurrency(5, CurrencyType::Coins);
    game.Restart();
    game.Resolve<ISceneManagementService>().SwitchToGameplayScene();
    game.Settle();
    // Had the restart lost the 5 coins, the 40 expected after loading would prove nothing.
    ASSERT_EQ(Coins(game), 45);

    OpenPanel(game);
    game.Press("DebugSavegamePanelView/_quickLoadButton");
    game.Settle();
    EXPECT_EQ(Coins(game), 40);
    // The load starts from inside a level with the settings and this panel open, so it has to
    // leave the level, close both panels and put the time scale and the post-process weight back
    // to rest.
    EXPECT_EQ(game.Scene(), "Main");
    EXPECT_THAT(game.Panels(), testing::IsEmpty());
    EXPECT_EQ(Engine::Current().TimeScale(), 1);
    EXPECT_EQ(Engine::Current().World().PostProcess().Weight, 0);
}

TEST(DebugSavegamePanel, StaysOpenOnWhatIsNoSavegame) {
    Game game{SeasonedPlayer(40)};
    OpenPanel(game);
    for (const std::string text : {"", "{}", "no savegame"}) {
        game.Resolve<IPlayerPrefsManager>().SetQuickSavegame(text);
        game.Press("DebugSavegamePanelView/_quickLoadButton");
        game.Settle();
        // An empty slot is turned down without an error, while the other two texts have to log at
        // least one.
        EXPECT_EQ(game.TakeErrors().empty(), text.empty()) << text;
        EXPECT_TRUE(game.IsOpen(KPanel)) << text;
        // The seeded 40 coins are still there, so the refused load has not touched the save data.
        EXPECT_EQ(game.SaveData()["Currencies"]["Currencies"]["0"], 40) << text;
    }
    game.Press("DebugSavegamePanelView/_closeButton");
    game.Settle();
    EXPECT_THAT(game.Panels(), testing::ElementsAre("SettingsPanelView"));
}

TEST(DebugSavegamePanel, ThePreparedSavegamesAreWhatTheirNamesSay) {
    // One row for each prepared savegame, in the order of the panel's buttons. The two at level 13
    // differ only in whether the quest can be finished or still lacks resources.
    const struct {
        int level;
        bool questReady, questShort, questsOver;
    } prepared[] = {
        {1, false, false, false}, {13, true, false, false}, {13, false, true, false}, {60, false, false, true}};

    for (size_t index = 0; const auto& [level, questReady, questShort, questsOver] : prepared) {
        SCOPED_TRACE(index);
        Game game{SeasonedPlayer()};
        OpenPanel(game);
        // The trace above has taken the index before it is raised here, so a failure names the
        // row, counted from 0, whose button was pressed.
        game.Press("DebugSavegameItemView/_button", index++);
        // The game is on the map already, so waiting for "Main" alone would end at once, before
        // the load has begun.
        game.StepUntil([&game] { return game.Scene() == "Loading"; }, "the reload");
        game.StepUntil([&game] { return game.Scene() == "Main"; }, "the map");
        game.Step(120);

        const auto& quests = game.Resolve<IQuestProvider>();
        const IQuestModel* quest = quests.QuestModel().Value();
        // A quest model is expected in each row, even in the last one, where all quests are
        // complete.
        ASSERT_NE(quest, nullptr);
        EXPECT_EQ(game.SaveData()["Progress"]["CurrentLevel"], level);
        EXPECT_EQ(quest->CanBeFinalized().Value(), questReady);
        EXPECT_EQ(quest->TargetReachedAndMissingResources().Value(), questShort);
        EXPECT_EQ(quests.AllQuestsComplete(), questsOver);
    }
}

} // namespace
} // namespace Driftwood
