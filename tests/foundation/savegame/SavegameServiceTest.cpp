/*
 * Checks how the savegame service chooses between a main file and a backup, fills up or replaces
 * what it cannot use, and writes both again. The tests put texts into an in-memory file map, call
 * Load, which sets up a service that reads them, and compare the game, the map and the logged
 * errors. Switches on the file system make reading, writing or listing fail. The coin count tells
 * the texts apart, often 1 for the main file and 2 for the backup. The last tests cover migrations
 * from older versions.
 */
#include "foundation/savegame/SavegameService.h"
#include "support/SavegameBindings.h"
#include "support/TestEngine.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* KMain = "savegame.json";
constexpr const char* KBackup = "savegame_backup.json";

constexpr const char* KVersion1 = R"({"Id": "veteran", "Version": 1,
    "Data": {"Progress": {"CurrentLevel": 12, "GameComplete": false}, "Tutorial": {"TutorialProgress": {}}, "Lives": {}},
    "Medadata": {"CreatedUtc": "2020-01-01T00:00:00Z", "UpdatedUtc": "2020-02-01T00:00:00Z", "TotalPlayTime": "02:00:00"}})";

/// The savegame's bindings alone, on a running engine.
class SavegameServiceTest : public testing::Test {
protected:
    /// Loads the files as a new start would. Nothing is written until the test saves.
    ISavegameService& Load() {
        // Tests see only the errors logged since their latest Load, not those of earlier starts or
        // of the fixture's own Load.
        _errors.clear();
        return LoadSavegame(_engine.AddContext().GetContainer(), _configuration);
    }

    /// A whole savegame with that many coins, changed by a merge patch.
    std::string TextWith(int coins, std::string_view patch = "{}") const {
        // Works on a copy, so _newGame stays as it was. A null in the patch removes its key:
        // {"Data": null} gives a savegame without Data, not one with a null in it.
        Json json = _newGame;
        json["Data"]["Currencies"]["Currencies"]["0"] = coins;
        json.merge_patch(ParseJson(patch));
        return JsonText(json);
    }

    static int CoinsOf(ISavegameService& service) { return service.Savegame().Data.Currencies.Currencies.At(0); }

    /// The set-aside copies of the main file, by number.
    std::map<int, std::string> Copies() const {
        const std::string prefix = std::string{KMain} + ".damaged-";
        std::map<int, std::string> copies;
        // std::stoi stops at the first non-digit and accepts leading zeros, so damaged-1.tmp would
        // count as 1 and damaged-07 as 7. The test with such names looks into _files itself.
        for (const auto& [name, text] : _files)
            if (name.starts_with(prefix)) copies[std::stoi(name.substr(prefix.size()))] = text;
        return copies;
    }

    TestEngine _engine;
    // A reference to the engine's own map, so assigning to it replaces the files on the simulated
    // disk.
    std::map<std::string, std::string>& _files = _engine.Files.Contents;
    ConfigInstaller _configuration;
    std::vector<std::string> _errors;
    Subscription _watch = Logger::Instance().OnLogged().Subscribe([this](const LogEntry& entry) {
        if (entry.IsError()) _errors.push_back(entry.Message);
    });
    // Comes last because its initializer calls Load, which needs the engine, the configuration and
    // the error list. The files are still empty then, so this is the text of a new game.
    Json _newGame = ParseJson(Load().GetSavegameJsonString());
};

TEST_F(SavegameServiceTest, FirstStartWritesANewGameToBothFiles) {
    ISavegameService& service = Load();
    const std::string id = service.Savegame().Id;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(PlayerPrefsManager::Instance().UserId(), id);
    EXPECT_THAT(_files, IsEmpty());

    EXPECT_TRUE(service.Save());
    // Spells out the full default state, so a change to a default, a key or the key order shows up
    // here. Both dates come from the simulated clock.
    EXPECT_EQ(_files[KMain],
              R"({"Id":")" + id +
                  R"(","Version":8,"Data":{"Currencies":{"Currencies":{"0":0}},"Energy":{"CurrentAmount":60,)"
                  R"("RefillStartedUtc":"0001-01-01T00:00:00+00:00",)"
                  R"("DiscountedEnergyFinishUtc":"0001-01-01T00:00:00+00:00"},)"
                  R"("PowerUpsSavegame":{"InventoryAmount":{"0":0,"1":0,"2":0,"3":0}},"Progress":{"CurrentLevel":1,)"
                  R"("HighestCompletedLevel":0,"LevelProgress":{},"HighestCollectedStarReward":0},)"
                  R"("Tutorial":{"TutorialProgress":{},"MatchBarTutorialComplete":false},)"
                  R"("Flags":{"IntroAnimationPlayed":false,"RateUsTriggered":false,"RateUsReviewTriggered":false},)"
                  R"("Analytics":{"SessionTimeoutStartedUtc":"0001-01-01T00:00:00+00:00","LastSessionNumber":0},)"
                  R"("Quests":{"Current":-1,"ResourcesCollected":{},"LevelResourceStash":{},"IsComplete":false,)"
                  R"("ResourcesGatheredBeforeTargetLevel":false,"LevelAppliedDecorations":{}},)"
                  R"("Iaps":{"PurchasedIapIdToAmount":{},"ProgressionOffers":{}}},)"
                  R"("Medadata":{"CreatedUtc":"2030-01-01T12:00:00+00:00","UpdatedUtc":"2030-01-01T12:00:00+00:00",)"
                  R"("TotalPlayTime":"00:00:00"}})");
    EXPECT_EQ(_files[KBackup], _files[KMain]);
    EXPECT_THAT(_files["settings.json"], testing::HasSubstr(id));
}

TEST_F(SavegameServiceTest, ABrokenMainFileIsKeptAndTheBackupUsed) {
    const char* parsing = "Error parsing Savegame";
    const char* migrating = "Error migrating Savegame";
    const char* deserializing = "Error deserializing Savegame";
    const char* incomplete = "Savegame is incomplete";
    // Grouped by the step that rejects the text: parsing, migrating, deserializing, then the check
    // for missing parts. The 100,000 brackets must end in an ordinary error, not in a stack
    // overflow, and 3000000000 is too large for a 32-bit int. Version 7 fails because the text
    // already has LevelAppliedDecorations; without that key it loads, as later tests show.
    const std::pair<std::string, const char*> cases[] = {
        {"", parsing},
        {TextWith(1).substr(0, 200), parsing},
        {std::string(100'000, '['), parsing},
        {"[1]", parsing},
        {"\xff\xfe", parsing},
        {TextWith(1, R"({"Version": null})"), migrating},
        {TextWith(1, R"({"Version": "8"})"), migrating},
        {TextWith(1, R"({"Version": 1e30})"), migrating},
        {TextWith(1, R"({"Version": 7})"), migrating},
        {TextWith(1, R"({"Data": 5})"), deserializing},
        {TextWith(1, R"({"Data": {"Currencies": {"Currencies": []}}})"), deserializing},
        {TextWith(1, R"({"Data": {"Flags": []}})"), deserializing},
        {TextWith(1, R"({"Data": {"Progress": {"CurrentLevel": "two"}}})"), deserializing},
        {TextWith(1, R"({"Data": {"Progress": {"CurrentLevel": 3000000000}}})"), deserializing},
        {TextWith(1, R"({"Data": {"Quests": {"ResourcesCollected": {"1x": 1}}}})"), deserializing},
        {TextWith(1, R"({"Medadata": {"CreatedUtc": "yesterday"}})"), deserializing},
        {TextWith(1, R"({"Data": null})"), incomplete},
        {TextWith(1, R"({"Medadata": null})"), incomplete},
        {TextWith(1, R"({"Data": {"Iaps": null}})"), incomplete},
        {TextWith(1, R"({"Data": {"Currencies": {"Currencies": {"0": null}}}})"), incomplete},
        {TextWith(1, R"({"Data": {"PowerUpsSavegame": {"InventoryAmount": {"3": null}}}})"), incomplete},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text.substr(0, 900));
        _files = {{KMain, text}, {KBackup, TextWith(2)}};
        Load().Save();
        EXPECT_THAT(_errors, ElementsAre(error));
        EXPECT_EQ(_files[KMain], TextWith(2));
        EXPECT_EQ(_files["savegame.json.damaged-1"], text);
    }
}

TEST_F(SavegameServiceTest, WhenNeitherFileLoadsBothAreKeptBesideEarlierCopies) {
    _files = {{KMain, TextWith(1)}, {KBackup, "broken"}, {"savegame.json.damaged-1", "earlier"}};
    // Stays on to the end, and is reported like a parse error. The text still ends up in
    // damaged-2, so setting a file aside does not depend on reading it.
    _engine.Files.FailsReading = [](const std::string& name) { return name == KMain; };
    ISavegameService& service = Load();
    service.Save();
    service.Save();

    EXPECT_THAT(_errors, ElementsAre("Error parsing Savegame", "Error parsing Savegame"));
    EXPECT_NE(service.Savegame().Id, _newGame["Id"].get<std::string>());
    _files.erase("settings.json");
    const std::map<std::string, std::string> expected{{KMain, service.GetSavegameJsonString()},
                                                      {KBackup, service.GetSavegameJsonString()},
                                                      {"savegame.json.damaged-1", "earlier"},
                                                      {"savegame.json.damaged-2", TextWith(1)},
                                                      {"savegame_backup.json.damaged-1", "broken"}};
    EXPECT_EQ(_files, expected);
}

TEST_F(SavegameServiceTest, ABrokenMainFileJoinsOnlyTheNewestCopiesAndNoCopyStopsASave) {
    const auto numbered = [](int first, int last) {
        std::map<int, std::string> copies;
        for (int number = first; number <= last; ++number) copies[number] = fmt::format("copy {}", number);
        return copies;
    };
    // The copies before, the part of a name that fails to change, and the copies after: the highest number is the
    // newest, whatever stays where it is.
    const struct {
        // Two earlier copies are kept beside the new one and numbered from 1: of 4, 9 and 700, the
        // last two become 1 and 2, and the broken file 3. If damaged-3 cannot change, numbering
        // goes on above it: copies 9 and 10 become 4 and 5, the broken file 6. If no copy can be
        // written, the old ones stay and the save overwrites the broken text.
        std::map<int, std::string> Before;
        const char* Failing;
        std::map<int, std::string> After;
    } cases[] = {
        {numbered(1, 2), "", {{1, "copy 1"}, {2, "copy 2"}, {3, "broken"}}},
        {numbered(1, 1000), "", {{1, "copy 999"}, {2, "copy 1000"}, {3, "broken"}}},
        {{{4, "copy 4"}, {9, "copy 9"}, {700, "copy 700"}}, "", {{1, "copy 9"}, {2, "copy 700"}, {3, "broken"}}},
        {{{7, "copy 7"}, {1500, "copy 1500"}, {40000, "copy 40000"}},
         "",
         {{1, "copy 1500"}, {2, "copy 40000"}, {3, "broken"}}},
        {numbered(1, 10), "damaged-3", {{3, "copy 3"}, {4, "copy 9"}, {5, "copy 10"}, {6, "broken"}}},
        {numbered(2, 3), "damaged-1", {{2, "copy 2"}, {3, "copy 3"}, {4, "broken"}}},
        {numbered(1, 5), "damaged-", numbered(1, 5)},
    };
    for (const auto& [before, failing, after] : cases) {
        SCOPED_TRACE(testing::Message() << before.size() << failing);
        _files = {{KMain, "broken"}, {KBackup, TextWith(2)}};
        for (const auto& [number, text] : before) _files[fmt::format("{}.damaged-{}", KMain, number)] = text;
        // An empty string means that nothing fails. It needs the check because find with an empty
        // text matches any name. "damaged-" blocks all the copies at once.
        _engine.Files.FailsWriting = [failing](const std::string& name) {
            return *failing && name.find(failing) != std::string::npos;
        };
        ISavegameService& service = Load();
        service.Save();
        service.Save();
        _engine.Files.FailsWriting = nullptr;

        EXPECT_EQ(_files[KMain], TextWith(2));
        EXPECT_EQ(_files[KBackup], TextWith(2));
        EXPECT_EQ(Copies(), after);
        std::vector<std::string> errors{"Error parsing Savegame"};
        if (*failing) errors.emplace_back("Error setting aside Savegame");
        EXPECT_EQ(_errors, errors);
    }
}

TEST_F(SavegameServiceTest, ADamagedFileThatWontMoveIsKeptOnce) {
    // As an immutable file is: it can be read, but neither replaced nor moved.
    _files = {{KMain, "broken"},
              {KBackup, TextWith(2)},
              {"savegame.json.damaged-1", "copy 1"},
              {"savegame.json.damaged-2", "copy 2"}};
    _engine.Files.FailsWriting = [](const std::string& name) { return name == KMain; };
    ISavegameService& service = Load();
    // The broken text is copied once and the failure to set it aside is logged once. The failure
    // to save is logged at all three saves, while the backup still takes the game.
    for (int save = 0; save < 3; ++save) service.Save();

    EXPECT_EQ(Copies(), (std::map<int, std::string>{{1, "copy 1"}, {2, "copy 2"}, {3, "broken"}}));
    EXPECT_EQ(_files[KBackup], TextWith(2));
    EXPECT_THAT(_errors, ElementsAre("Error parsing Savegame", "Error setting aside Savegame", "Error saving Savegame",
                                     "Error saving Savegame", "Error saving Savegame"));

    // Nor at the next starts, up to the one that can replace it at last.
    Load().Save();
    _engine.Files.FailsWriting = nullptr;
    // The third start to meet the same broken file. Another copy of it would have pushed out copy
    // 1.
    Load().Save();
    EXPECT_EQ(Copies(), (std::map<int, std::string>{{1, "copy 1"}, {2, "copy 2"}, {3, "broken"}}));
    EXPECT_EQ(_files[KMain], TextWith(2));
    EXPECT_THAT(_errors, ElementsAre("Error parsing Savegame"));
}

TEST_F(SavegameServiceTest, ACopyThatFailsIsTriedAgainAndNamesThatTheGameDoesNotGiveAreLeftAlone) {
    // None of these is a number as the game gives it: a leading zero, a suffix, zero, and the
    // largest 32-bit int, after which no next number would fit. They are neither moved nor
    // counted, so the broken file gets number 2 once copy 2 has become 1.
    const std::map<std::string, std::string> others{{"savegame.json.damaged-07", "someone's"},
                                                    {"savegame.json.damaged-1.tmp", "cut short"},
                                                    {"savegame.json.damaged-0", "someone's"},
                                                    {"savegame.json.damaged-2147483647", "someone's"}};
    _files = {{KMain, "broken"}, {KBackup, TextWith(2)}, {"savegame.json.damaged-2", "copy 2"}};
    _files.insert(others.begin(), others.end());
    // Covers the main file and its copies, so the first save can change neither. The second must
    // try again to set the broken text aside before replacing it.
    _engine.Files.FailsWriting = [](const std::string& name) { return name.starts_with(KMain); };
    ISavegameService& service = Load();
    service.Save();
    _engine.Files.FailsWriting = nullptr;
    service.Save();

    EXPECT_EQ(_files[KMain], TextWith(2));
    for (const auto& [name, text] : others) EXPECT_EQ(_files[name], text) << name;
    EXPECT_EQ(_files["savegame.json.damaged-1"], "copy 2");
    EXPECT_EQ(_files["savegame.json.damaged-2"], "broken");
}

TEST_F(SavegameServiceTest, AFolderThatCantBeListedStillTakesTheSave) {
    _files = {{KMain, "broken"}, {KBackup, TextWith(2)}};
    // Without a list the earlier copies are unknown, so none is made, and the save goes on to
    // replace the broken text.
    _engine.Files.FailsListing = true;
    Load().Save();

    EXPECT_EQ(_files[KMain], TextWith(2));
    EXPECT_EQ(_files[KBackup], TextWith(2));
    EXPECT_THAT(Copies(), testing::IsEmpty());
    EXPECT_THAT(_errors, ElementsAre("Error parsing Savegame", "Error setting aside Savegame"));
}

TEST_F(SavegameServiceTest, ABackupThatIsNoFileIsSetAsideAsTheMainFileWouldBe) {
    // As a folder where the backup belongs: it exists, but it can't be read.
    _files = {{KMain, TextWith(1)}, {KBackup, ""}};
    _engine.Files.FailsReading = [](const std::string& name) { return name == KBackup; };
    ISavegameService& service = Load();
    _engine.Files.FailsReading = nullptr;
    service.Save();

    EXPECT_EQ(_files[KBackup], TextWith(1));
    EXPECT_TRUE(_files.contains("savegame_backup.json.damaged-1"));
    EXPECT_THAT(_errors, ElementsAre("Error parsing Savegame"));
}

TEST_F(SavegameServiceTest, TheMoreCompleteFileIsUsedAndFilledUp) {
    // Lacks Medadata and two inventory entries, yet counts as more complete than a text without
    // the Energy section: in the third case the backup with 2 coins wins. When both lack the same,
    // as in the second, the main file is used.
    const char* noKeys =
        R"({"Medadata": null, "Data": {"PowerUpsSavegame": {"InventoryAmount": {"2": null, "3": null}}}})";
    const char* noEnergy = R"({"Data": {"Energy": null}})";
    const struct {
        std::string Main, Backup;
        int Coins;
    } cases[] = {
        {TextWith(1, noEnergy), "broken", 1},
        {TextWith(1, noEnergy), TextWith(2, noEnergy), 1},
        {TextWith(1, noEnergy), TextWith(2, noKeys), 2},
        {"broken", TextWith(2, noKeys), 2},
    };
    for (const auto& [main, backup, coins] : cases) {
        _files = {{KMain, main}, {KBackup, backup}};
        // Missing parts are filled with the defaults of a new game. The dates match too, because
        // the clock has not moved since _newGame was made.
        EXPECT_EQ(Load().GetSavegameJsonString(), TextWith(coins));
    }
}

TEST_F(SavegameServiceTest, OfTwoWholeFilesTheOneSavedLastIsUsed) {
    // Doubled braces print as one. updated is raw JSON, quotes included, so a case can append a
    // further key such as TotalPlayTime to the same object.
    const auto savedAt = [this](int coins, const char* updated) {
        return TextWith(coins, fmt::format(R"({{"Medadata": {{"UpdatedUtc": {}}}}})", updated));
    };
    const char* noTime = R"({"Medadata": {"UpdatedUtc": null, "CreatedUtc": null}})";
    // An earlier version of the game wrote the same text to both files.
    constexpr const char* KSeven = R"({"Version": 7, "Data": {"Quests": {"LevelAppliedDecorations": null}}})";
    // A longer TotalPlayTime decides first: 10 minutes in the main file beat 5 in the backup,
    // although the backup's date is later. With equal play time the later UpdatedUtc wins,
    // compared as instants: 12:05+02:00 is 10:05 UTC, so the backup from 11:00 is used. With equal
    // dates, or when one file has none, it is the main file.
    const struct {
        std::string Main, Backup;
        int Coins;
    } cases[] = {
        {savedAt(1, R"("2030-01-01T12:00:00Z")"), savedAt(2, R"("2030-01-01T12:05:00Z")"), 2},
        {savedAt(1, R"("2030-01-01T12:05:00Z")"), savedAt(2, R"("2030-01-01T12:00:00Z")"), 1},
        {savedAt(1, R"("2030-01-01T12:05:00+02:00")"), savedAt(2, R"("2030-01-01T11:00:00Z")"), 2},
        {savedAt(1, R"("2030-01-01T12:00:00Z")"), savedAt(2, R"("2030-01-01T12:00:00Z")"), 1},
        {TextWith(1, noTime), savedAt(2, R"("2030-01-01T12:05:00Z")"), 1},
        {savedAt(1, R"("2030-01-01T12:00:00Z")"), TextWith(2, noTime), 1},
        {TextWith(1, KSeven), TextWith(2, KSeven), 1},
        // The clock was set back: the file played longer is the newer.
        {savedAt(1, R"("2030-01-01T12:00:00Z", "TotalPlayTime": "00:10:00")"),
         savedAt(2, R"("2030-01-01T13:00:00Z", "TotalPlayTime": "00:05:00")"), 1},
        {savedAt(1, R"("2030-01-01T13:00:00Z", "TotalPlayTime": "00:05:00")"),
         savedAt(2, R"("2030-01-01T12:00:00Z", "TotalPlayTime": "00:06:00")"), 2},
    };
    for (const auto& [main, backup, coins] : cases) {
        SCOPED_TRACE(main.substr(main.find("Medadata")) + " / " + backup.substr(backup.find("Medadata")));
        _files = {{KMain, main}, {KBackup, backup}};
        EXPECT_EQ(CoinsOf(Load()), coins);
        EXPECT_THAT(_errors, IsEmpty());
    }
}

TEST_F(SavegameServiceTest, AWinThatOnlyTheBackupTookSurvivesTheNextStart) {
    _files = {{KMain, TextWith(1)}, {KBackup, TextWith(1)}};
    _engine.Files.FailsWriting = [](const std::string& name) { return name == KMain; };
    ISavegameService& service = Load();
    _engine.StepSeconds(60);
    service.Savegame().Data.Currencies.Currencies[0] = 2;
    // The next start picks the backup by this later date. With equal play time and equal dates it
    // would take the main file, and the win would be lost.
    service.Savegame().Medadata.UpdatedUtc = _engine.Clock.UtcNow();
    EXPECT_FALSE(service.Save());
    EXPECT_EQ(_files[KMain], TextWith(1));

    _engine.Files.FailsWriting = nullptr;
    ISavegameService& next = Load();
    EXPECT_EQ(CoinsOf(next), 2);
    next.Save();
    EXPECT_EQ(CoinsOf(Load()), 2);
    EXPECT_EQ(_files[KMain], _files[KBackup]);
}

TEST_F(SavegameServiceTest, ASaveThatStopsAtAnyOperationLeavesTheOldGameOrTheNew) {
    // Sixteen runs: two main files, a single failure or all operations failing from there on, and
    // the failure starting at the first to the fourth operation.
    for (const std::string& main : {TextWith(1), std::string{"broken"}})
        for (const bool laterOnesFailToo : {false, true})
            for (int failing = 0; failing < 4; ++failing) {
                SCOPED_TRACE(testing::Message() << main.substr(0, 6) << laterOnesFailToo << failing);
                _files = {{KMain, main}, {KBackup, TextWith(1)}};
                ISavegameService& service = Load();
                service.Savegame().Data.Currencies.Currencies[0] = 2;
                PlayerPrefsManager::Instance().SetUserId("changed, so that the settings are written too");
                // Counts operations from 0 across calls, which is why the lambda is mutable. With
                // failing at 2, two succeed and the third fails; the later ones fail only if
                // laterOnesFailToo is set.
                _engine.Files.FailsWriting = [=, operation = -1](const std::string&) mutable {
                    return ++operation == failing || (laterOnesFailToo && operation > failing);
                };
                const bool saved = service.Save();
                _engine.Files.FailsWriting = nullptr;

                // Save reports on the main file alone: true exactly when it holds the new text.
                // contains is asked first because operator[] would add an empty main file, which
                // the Load below would then find.
                EXPECT_EQ(saved, _files.contains(KMain) && _files[KMain] == TextWith(2));
                // After true only 2 coins will do. After false the old game is accepted as well as
                // the new one, which the backup may have taken.
                EXPECT_THAT(CoinsOf(Load()), testing::AnyOf(saved ? 2 : 1, 2));
                if (main == "broken") EXPECT_THAT(_files, testing::Contains(testing::Pair(testing::_, main)));
            }
}

TEST_F(SavegameServiceTest, OverwriteTakesOnlyAWholeSavegame) {
    _files = {{KMain, TextWith(1)}};
    ISavegameService& service = Load();
    // Held across Overwrite to check that a reference into the old savegame stays valid and keeps
    // the old value.
    const CurrenciesSavegame& oldSection = service.Savegame().Data.Currencies;
    for (const char* text : {"", "hello", R"({"Version": 8})"}) {
        EXPECT_FALSE(service.Overwrite(text));
        EXPECT_EQ(_errors.back(), "Cannot load savegame");
    }
    EXPECT_EQ(service.GetSavegameJsonString(), TextWith(1));

    const std::string other = TextWith(2, R"({"Id": "other"})");
    EXPECT_TRUE(service.Overwrite(other));
    EXPECT_EQ(_files[KMain], other);
    EXPECT_EQ(oldSection.Currencies.At(0), 1);
    // The user id stays that of the game loaded first, though the savegame now has another Id.
    EXPECT_EQ(PlayerPrefsManager::Instance().UserId(), _newGame["Id"].get<std::string>());
}

TEST_F(SavegameServiceTest, VersionsBeforeSevenKeepOnlyTheirIdAndMetadata) {
    // Starts from a new game, so level 12 is gone. Quests differs from a new game's, where Current
    // is -1 and both maps are empty.
    Json expected = ParseJson(TextWith(0, R"({"Id": "veteran",
        "Data": {"Quests": {"Current": 0, "ResourcesCollected": {"0": 0},
                            "LevelResourceStash": {"3": 1, "5": 1, "6": 2, "8": 2, "11": 2, "12": 2}}},
        "Medadata": {"CreatedUtc": "2020-01-01T00:00:00+00:00", "UpdatedUtc": "2020-02-01T00:00:00+00:00",
                     "TotalPlayTime": "02:00:00"}})"));
    const Migration2 to2;
    const Migration3 to3;
    const Migration4 to4;
    const Migration5 to5;
    const Migration6 to6;
    // The index is the version that a step leads to. 0 and 1 have none, so KVersion1 is stored for
    // both with just the number changed; from 2 on, each pass takes the text one version further
    // before loading it.
    const std::array<const ISavegameMigration*, 7> steps{nullptr, nullptr, &to2, &to3, &to4, &to5, &to6};

    Json stored = ParseJson(KVersion1);
    for (size_t version = 0; version < steps.size(); ++version) {
        if (steps[version]) steps[version]->Migrate(stored);
        stored["Version"] = version;
        _files = {{KMain, JsonText(stored)}};
        EXPECT_EQ(Load().GetSavegameJsonString(), JsonText(expected)) << version;
        // The bool is the element count: one error for version 0, and an empty list for the
        // others.
        EXPECT_EQ(_errors, std::vector<std::string>(version == 0, "Missing savegame migration")) << version;
    }
}

TEST_F(SavegameServiceTest, VersionsFromSevenOnKeepTheirGame) {
    // Version 7 is brought to the current 8, with LevelAppliedDecorations filled in. Version 9 is
    // newer than that, yet loads without an error and keeps its number.
    const std::pair<std::string, std::string> cases[] = {
        {TextWith(5, R"({"Version": 7, "Data": {"Quests": {"LevelAppliedDecorations": null}}})"), TextWith(5)},
        {TextWith(5), TextWith(5)},
        {TextWith(5, R"({"Version": 9})"), TextWith(5, R"({"Version": 9})")},
    };
    for (const auto& [stored, expected] : cases) {
        _files = {{KMain, stored}};
        EXPECT_EQ(Load().GetSavegameJsonString(), expected);
        EXPECT_THAT(_errors, IsEmpty());
    }
}

TEST(Migrations, EarlyStepsFollowTheLevelReached) {
    Json savegame = ParseJson(KVersion1);
    Migration2{}.Migrate(savegame);
    EXPECT_EQ(JsonText(savegame["Data"]["PowerUpsSavegame"]), R"({"InventoryAmount":{"0":3,"1":0,"2":3}})");
    EXPECT_EQ(JsonText(savegame["Data"]["Progress"]),
              R"({"CurrentLevel":12,"HighestCompletedLevel":11,"TimeToCompleteLevel":{}})");

    // At this level Migration3 marks the first id below as done and the second as not done.
    savegame["Data"]["Progress"]["CurrentLevel"] = 40;
    Migration3{}.Migrate(savegame);
    const Json& done = savegame["Data"]["Tutorial"]["TutorialProgress"];
    EXPECT_EQ(done.at("a6a3f2d1-f9db-4b36-a85e-4124fc9dadc4"), true);
    EXPECT_EQ(done.at("47cb0824-7bcb-4424-a5b7-361d5b5934b4"), false);

    // Levels are numbered by position, not by sorted key: z becomes 1 and a becomes 2, so
    // LevelProgress 2 has BestTime 8.0. Sorting the keys would give it 30.5.
    savegame["Data"]["Progress"]["TimeToCompleteLevel"] = {{"z", 30.5}, {"a", 8}};
    Migration5{}.Migrate(savegame);
    EXPECT_EQ(JsonText(savegame["Data"]["Progress"]["LevelProgress"]["2"]),
              R"({"BestTime":8.0,"BestScore":0.0,"MaxCombo":0,"MaxStars":1})");
}

} // namespace

} // namespace Driftwood
