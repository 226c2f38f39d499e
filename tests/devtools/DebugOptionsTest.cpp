/*
 * Presses the options of the debug panel in a running game and checks the effect in the savegame,
 * the services and the device journal. DebugPanel opens a category and presses options by name; a
 * name with a signed number, such as "TimeScale-10", is the button that moves a value by that many
 * steps. Most tests are one long path in which later steps build on the state left by earlier
 * ones. Tests on the DebugOptions fixture are skipped in a build without the options, while
 * DebugBuild runs in both kinds.
 */
#include "devtools/DebugPanel.h"
#include "devtools/cheats/IapCheatContainer.h"
#include "economy/ads/IAdService.h"
#include "economy/iap/IIapCatalogue.h"
#include "economy/iap/IIapService.h"
#include "foundation/dialogs/IDialogsService.h"
#include "foundation/settings/IPlayerPrefsManager.h"
#include "platform/device/ISystem.h"
#include "platform/device/debug/LocalDebugOptions.h"
#include "services/haptics/IVibrationService.h"
#include "support/SeasonedPlayer.h"

namespace Driftwood {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DebugOptions : public testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test's body from running, so it needn't ask for the build
        // kind itself.
        if (!KIsDebugBuild) GTEST_SKIP() << "Only a debug build has the options";
    }
};

// Sets only the platform, which decides which options are offered, and leaves the rest of the
// setup at its defaults.
GameSetup On(RuntimePlatform platform) {
    return {.Options = {.Launch = {.Platform = platform}}};
}

// Asks the options' container and not the screen, so the category needn't be open. The names keep
// the container's order, which the comparisons below depend on.
std::vector<std::string> NamesIn(Game& game, std::string_view category) {
    std::vector<std::string> names;
    for (const DebugOption& option : game.Resolve<LocalDebugOptions>().OptionsOf(category))
        names.push_back(option.Name);
    return names;
}

TEST(DebugBuild, IsTheOnlyOneWithOptions) {
    Game game;
    game.Settle();
    // Compares with the constant instead of expecting true, so the same line holds in both builds:
    // the button is there exactly when the options are.
    EXPECT_EQ(game.FindTarget("DebugOptionsView/_openButton").has_value(), KIsDebugBuild);
    EXPECT_EQ(game.Resolve<LocalDebugOptions>().Categories().empty(), !KIsDebugBuild);
}

TEST_F(DebugOptions, EditNumbersAndEnumerationsEvenWhileTimeStandsStill) {
    Game game;
    DebugPanel panel{game};
    // The value moves in tenths. From 1 the first press leaves 0.9 and the second would go below
    // zero, so the 0 expected next also shows the lower bound.
    panel.Open("Time").Press("TimeScale-1").Press("TimeScale-10");
    EXPECT_EQ(Engine::Current().TimeScale(), 0);

    // Time is at 0 from here on, so these presses show that the panel doesn't depend on it.
    panel.Open("Ads").Press("VideoState-1");
    EXPECT_EQ(panel.ValueOf("VideoState"), "NoInternet");
    panel.Press("CheatVideoState");
    // The panel's text and the service's state are checked separately, the latter after
    // CheatVideoState has been pressed.
    EXPECT_EQ(game.Resolve<IAdService>().VideoState().Value(), RewardedVideoState::NoInternet);

    // Ten tenths and one more, counted from 0, give the 1.1 expected below.
    panel.Open("Time").Press("TimeScale+10").Press("TimeScale+1");
    EXPECT_EQ(panel.ValueOf("TimeScale"), "1.1");
}

TEST_F(DebugOptions, VibrationFollowsThePlatform) {
    {
        Game desktop;
        EXPECT_THAT(desktop.Resolve<LocalDebugOptions>().Categories(), Not(Contains("Vibration")));
    }
    {
        Game ios{On(RuntimePlatform::IPhonePlayer)};
        // A reference to the service's live settings, so the panel's change shows in it without
        // asking again.
        VibrationSettings& settings = ios.Resolve<IVibrationService>().MatchTilesVibration();
        settings.VibrationTypeIos = VibrationTypeIos::Selection;
        DebugPanel{ios}.Open("Vibration").Press("MatchTilesVibration+1");
        EXPECT_EQ(settings.VibrationTypeIos, VibrationTypeIos::Error);
    }
    Game android{On(RuntimePlatform::Android)};
    auto& vibration = android.Resolve<IVibrationService>();
    // Copied as plain numbers, because the settings themselves are about to change.
    const int select = vibration.SelectTileVibration().VibrateDuration;
    const int match = vibration.MatchTilesVibration().VibrateDuration;
    // Both vibrations offer an option of this name. The index 1 picks the second, which is why
    // only the match duration grows by 10.
    DebugPanel{android}.Open("Vibration").Press("VibrateDuration+10", 1);
    EXPECT_EQ(vibration.SelectTileVibration().VibrateDuration, select);
    EXPECT_EQ(vibration.MatchTilesVibration().VibrateDuration, match + 10);
}

TEST_F(DebugOptions, IdsAreListedOnceAndReadAgainWhenCopied) {
    Game game{On(RuntimePlatform::Android)};
    auto& playerPrefs = game.Resolve<IPlayerPrefsManager>();
    DebugPanel panel{game};
    playerPrefs.SetAdvertisingId("listed");
    // Pressed twice to show that the second update replaces the list instead of adding to it;
    // ElementsAre would fail on a repeated entry.
    panel.Open("Info").Press("Update Ids").Press("Update Ids");
    EXPECT_THAT(NamesIn(game, "Info"),
                ElementsAre("Update Ids", "SavegameId: " + playerPrefs.UserId(), HasSubstr("AdjustId: "),
                            "AdvertisingId: listed", HasSubstr("DeviceId: ")));
    // The option keeps the name it was listed under, but copying has to fetch the current id.
    playerPrefs.SetAdvertisingId("newer");
    panel.Press("AdvertisingId: listed");
    EXPECT_EQ(Engine::Current().System().Clipboard(), "newer");
}

TEST_F(DebugOptions, TheSavegameTravelsThroughTheClipboardUnderTheOpenPanel) {
    Game game;
    DebugPanel panel{game};
    // Noted before the reload, to be compared with the options that the rebuilt scene offers.
    const std::vector<std::string> options = NamesIn(game, "Game");
    // The copy is taken before the coins are given, so it holds 0 coins while the running game
    // goes on to 99999. That difference tells below which savegame is in force.
    panel.Open("Savegame").Press("CopySavegameToClipboard");
    panel.Open("Game").Press("GiveMeLotsOfCoins");

    ISystem& system = Engine::Current().System();
    const std::string copied = system.Clipboard();
    // Text that is no savegame has to be refused with a logged error, and the 99999 coins have to
    // stay.
    system.SetClipboard("a shopping list");
    panel.Open("Savegame").Press("LoadSavegameFromClipboard");
    EXPECT_THAT(game.TakeErrors(), Contains(HasSubstr("Cannot load savegame")));
    EXPECT_EQ(game.SaveData()["Currencies"]["Currencies"]["0"], 99999);

    system.SetClipboard(copied);
    panel.Press("LoadSavegameFromClipboard");
    EXPECT_FALSE(panel.Shows("LoadSavegameFromClipboard")) << "A second load would be lost in the scene switch";
    game.Settle();
    EXPECT_EQ(game.SaveData()["Currencies"]["Currencies"]["0"], 0);
    EXPECT_EQ(NamesIn(game, "Game"), options);
    // Pressed once more after the reload, to show that the option acts on the savegame now loaded
    // and not on the one it replaced.
    panel.Open("Game").Press("GiveMeLotsOfCoins");
    EXPECT_EQ(game.SaveData()["Currencies"]["Currencies"]["0"], 99999);
}

TEST_F(DebugOptions, BuyAnyProductAndStartTheOffer) {
    Game game{SeasonedPlayer()};
    DebugPanel panel{game};
    const auto& products = game.Resolve<IIapCatalogue>().IapsById();
    // The selection starts at the first product, so one step back wraps round to the last.
    panel.Open("Iaps").Press("PrevIap");
    EXPECT_EQ(panel.ValueOf("IapStoreId"), std::prev(products.end())->second->StoreId);

    panel.Open("Saga").Press("StartAndShowFirstProgressOffer");
    game.Settle();
    EXPECT_TRUE(game.IsOpen("ProgressionOfferPanelView"));

    // One step forward from the last product wraps to the first, which is why the purchase is
    // looked up under the id of begin().
    panel.Open("Iaps").Press("NextIap").Press("Initiate Purchase");
    game.Press("StoreDialog/_buyButton");
    game.Settle();
    EXPECT_EQ(game.SaveData()["Iaps"]["PurchasedIapIdToAmount"][std::to_string(products.begin()->first)], 1);
}

/// A store with nothing to sell, which the catalogue's file can't describe.
class EmptyIapCatalogue final : public IIapCatalogue {
public:
    // This and the other lookups return members that are never filled. They are references, so the
    // catalogue has to outlive whoever keeps them.
    const OrderedMap<int, const IapDefinitionData*>& IapsById() const override { return _byId; }
    const OrderedMap<std::string, const IapDefinitionData*>& IapsByStoreIdDictionary() const override {
        return _byStoreId;
    }
    const OrderedMap<IapType, std::vector<const IapDefinitionData*>>& IapsByIapType() const override {
        return _byIapType;
    }
    const std::vector<BundleOfferDefinitionData>& BundleOffers() const override { return _bundleOffers; }
    const std::vector<CoinIapPackageDefinitionData>& CoinPackages() const override { return _coinPackages; }
    const std::vector<ProgressionOfferDefinitionData>& ProgressionOffers() const override { return _offers; }
    const std::vector<IapDefinitionData>& OtherOffers() const override { return _otherOffers; }
    Sprite GetCustomOfferBackground(int) const override { return {}; }

private:
    OrderedMap<int, const IapDefinitionData*> _byId;
    OrderedMap<std::string, const IapDefinitionData*> _byStoreId;
    OrderedMap<IapType, std::vector<const IapDefinitionData*>> _byIapType;
    std::vector<BundleOfferDefinitionData> _bundleOffers;
    std::vector<CoinIapPackageDefinitionData> _coinPackages;
    std::vector<ProgressionOfferDefinitionData> _offers;
    std::vector<IapDefinitionData> _otherOffers;
};

TEST_F(DebugOptions, AnEmptyStoreCatalogueShowsNoProductAndBuysNothing) {
    Game game{SeasonedPlayer()};
    const EmptyIapCatalogue catalogue;
    // Built by hand on the empty catalogue but with the game's real purchase service, so an
    // attempted purchase would open the real dialogue.
    IapCheatContainer iaps{catalogue, game.Resolve<IIapService>()};
    const auto shown = [&iaps] {
        // Joins only the options that show a value. The expected text therefore means a single
        // such option, with nothing after its colon.
        std::string text;
        for (const DebugOption& option : iaps.Options())
            if (option.ValueText) text += option.Name + ": " + option.ValueText();
        return text;
    };
    EXPECT_EQ(shown(), "IapStoreId: ");
    // Operates everything that can be operated, stepping and buying included, as none of it may
    // fail or change the text when there is no product.
    for (const DebugOption& option : iaps.Options())
        if (option.Operate) option.Operate(1);
    EXPECT_EQ(shown(), "IapStoreId: ");
    game.Settle();
    EXPECT_FALSE(game.FindTarget("StoreDialog/_buyButton"));
}

TEST_F(DebugOptions, ReachTheDeviceServices) {
    Game game{On(RuntimePlatform::Android)};
    DebugPanel panel{game};
    // Reads the newest entry of a service's journal, so it needs at least one, and turns it into
    // text for the substring checks.
    const auto lastCall = [&game](const char* service) { return game.JournalOf(service).back().dump(); };

    panel.Open("Crashlytics").Press("Log Error");
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Crashlytics Test Error")));
    EXPECT_THAT(lastCall("crashes"), HasSubstr("Crashlytics Test Error"));

    panel.Open("Push Notifications").Press("ScheduleTestNotificationIn5Seconds");
    // At 60 frames a second this is 4 seconds, just short of the 5 that the notification waits.
    // The 2 seconds after the next check carry the clock to 6.
    game.Step(4 * 60);
    EXPECT_THAT(lastCall("notifications"), Not(HasSubstr("Delivered")));
    game.Step(2 * 60);
    EXPECT_THAT(lastCall("notifications"), testing::AllOf(HasSubstr("Delivered"), HasSubstr("Test Title")));

    panel.Open("Player Prefs").Press("ClearPlayerPrefs");
    EXPECT_FALSE(game.Resolve<IPlayerPrefsManager>().GdprAccepted());
}

TEST_F(DebugOptions, FillAndEmptyWhatThePlayerOwns) {
    // The rows run in order on one game and depend on it: AddPowerUps has to come before
    // RemovePowerUps for the amount to fall from 1 to 0.
    const struct {
        const char* option;
        const char* field;
        int expected;
    } steps[] = {
        {"ZeroEnergy", "/Energy/CurrentAmount", 0},
        {"FiveSecondsToRecharge", "/Energy/CurrentAmount", 1},
        {"RestoreEnergy", "/Energy/CurrentAmount", 61},
        {"AddPowerUps", "/PowerUpsSavegame/InventoryAmount/3", 1},
        {"RemovePowerUps", "/PowerUpsSavegame/InventoryAmount/3", 0},
        {"ClearStarRewardCollected", "/Progress/HighestCollectedStarReward", 0},
        {"RemoveAllMyCoins", "/Currencies/Currencies/0", 0},
        {"Give1QuestResource", "/Quests/ResourcesCollected/0", 1},
    };
    // Starts with 7 coins, a collected reward and a completed tutorial, because clearing what is
    // already empty would show nothing.
    Game game{{.SaveData = R"({"Currencies": {"Currencies": {"0": 7}}, "Progress": {"HighestCollectedStarReward": 5},
                               "Tutorial": {"MatchBarTutorialComplete": true}})"}};
    DebugPanel panel{game};
    panel.Open("Game").Press("DiscountedEnergyCheat");
    EXPECT_EQ(panel.ValueOf("DiscountedEnergyCheat"), "On");
    for (const auto& [option, field, expected] : steps) {
        panel.Press(option);
        // With a JSON pointer at() throws when the path is missing, so a field that was never
        // saved can't pass for a zero.
        EXPECT_EQ(game.SaveData().at(Json::json_pointer{field}), expected) << option;
    }
    panel.Open("Game").Press("ClearTutorials");
    EXPECT_EQ(game.SaveData()["Tutorial"]["MatchBarTutorialComplete"], false);
}

TEST_F(DebugOptions, JumpBetweenLevelsAndComeAndGoWithTheScene) {
    Game game;
    DebugPanel panel{game};
    const auto progress = [&game] { return game.SaveData()["Progress"]; };
    // Level 1 is the lowest, so the step down has to leave the number as it is.
    panel.Open("Game").Press("LevelNumber-1");
    EXPECT_EQ(panel.ValueOf("LevelNumber"), "1");
    EXPECT_FALSE(panel.Shows("WinLevel"));

    // Two steps take the number from 1 to 3. The energy is emptied so that LoadLevel has to get
    // into the level without any.
    panel.Press("LevelNumber+1").Press("LevelNumber+1").Press("ZeroEnergy");
    panel.Open("Game").Press("LoadLevel");
    game.Settle();
    EXPECT_EQ(game.Scene(), "Gameplay");
    EXPECT_EQ(game.SaveData()["Energy"]["CurrentAmount"], 1);
    // A jump to level 3 records the two levels before it as won, each with three stars. Level 3
    // itself gets its entry only with the win below.
    EXPECT_EQ(progress()["LevelProgress"].size(), 2);
    EXPECT_EQ(progress()["LevelProgress"]["2"]["MaxStars"], 3);
    // The Saga options come with the map and have to vanish with it, just as WinLevel was missing
    // there.
    EXPECT_FALSE(game.FindTarget("DebugCategory/Saga"));

    panel.Press("FakeMatch").Press("WinLevel");
    game.StepUntil([&game] { return game.IsOpen("LevelWinPanelView"); }, "the win");
    EXPECT_EQ(progress()["LevelProgress"]["3"]["MaxStars"], 3);

    panel.Open("Game").Press("NextTutorialLevel");
    game.Settle();
    EXPECT_EQ(progress()["CurrentLevel"], 7);

    // Seven tens on top of any valid number make at least 71, while the level reached at the end
    // is 60, so the number has to be held within the existing levels.
    for (int tens = 0; tens < 7; ++tens) panel.Press("LevelNumber+10");
    panel.Press("SetLevel");
    game.Settle();
    // Unlike LoadLevel, SetLevel ends on the map, where the options of a running level are gone
    // again.
    EXPECT_EQ(game.Scene(), "Main");
    EXPECT_FALSE(panel.Shows("WinLevel"));

    panel.Press("NextLevel");
    game.Settle();
    EXPECT_EQ(game.Scene(), "Gameplay");
    EXPECT_EQ(progress()["CurrentLevel"], 60);
}

TEST_F(DebugOptions, AJumpLeavesNoDialogueBehind) {
    Game game{SeasonedPlayer()};
    auto& dialogs = game.Resolve<IDialogsService>();
    DebugPanel panel{game};
    game.Settle();
    // Nobody will dismiss this page, so the task is let go instead of being awaited.
    dialogs.DisplayDialog({"A page that nobody will finish reading"}, DialogCharacterPosition::Left).Forget();
    panel.Open("Game").Press("NextLevel").Close();
    ASSERT_EQ(game.Scene(), "Gameplay");
    // Both the service and the view are asked, since either could keep the dialogue after the
    // scene has changed.
    EXPECT_FALSE(dialogs.Showing());
    EXPECT_FALSE(game.FindTarget("DialogsView/_forwardButton"));

    // A new dialogue has to work after the interrupted one. The task is kept this time, because
    // its success shows that the single page was read to the end.
    const Task<> next = dialogs.DisplayDialog({"Hello"}, DialogCharacterPosition::Left);
    game.Step(120);
    game.Press("DialogsView/_forwardButton");
    game.Step(120);
    EXPECT_TRUE(next.Succeeded());
}

} // namespace
} // namespace Driftwood
