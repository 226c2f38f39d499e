/*
 * Runs the whole game for a test, on files in memory. A test that wants certain save data gets it
 * in two runs: the first creates a genuine savegame, which is then patched, and the second loads
 * it. Quitting, killing and launching act on the same files, so state carries over between runs.
 */
#include "support/Game.h"

#include "driver/Look.h"
#include "support/TestEngine.h"

#include <sstream>

namespace Driftwood {

Game::Game(const GameSetup& setup) : Driver(TestAssets(), Files, setup.Options) {
    if (!setup.SaveData.empty()) {
        // The game itself writes the new savegame that is patched.
        const LaunchOptions launch = std::exchange(Options().Launch, {});
        Start();
        Press("GdprPanelView/_acceptButton");
        StepUntil([this] { return Files.Exists("savegame.json"); }, "the first save");
        Kill();
        // Otherwise the calls of the first run would show up in what the test reads.
        Files.Contents.erase(Journal::KFileName);
        PatchSaveData(setup.SaveData);
        Options().Launch = launch;
        // The first run has moved the clock on, so it is set back to the time asked for.
        Clock().SetUtcNow(setup.Options.Clock);
    }
    if (setup.Launch) Launch();
}

Game::~Game() {
    // Quits before the check, so that errors logged on the way out count too.
    if (IsRunning()) Quit();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void Game::Launch() {
    Start();
    EnterFirstScene();
}

void Game::Restart() {
    Quit();
    Launch();
}

void Game::Kill() {
    // Quit still runs in full, but its writes are dropped. The files must thaw afterwards, or the
    // next run could not save.
    Files.Frozen = true;
    Quit();
    Files.Frozen = false;
}

void Game::PatchSaveData(const std::string& patch) {
    Json savegame = ParseJson(Files.Read("savegame.json"));
    // Objects are merged key by key, arrays are replaced whole, and null removes a key.
    savegame["Data"].merge_patch(ParseJson(patch));
    Files.Contents["savegame.json"] = Files.Contents["savegame_backup.json"] = JsonText(savegame);
}

Json Game::SaveData() {
    return Look(*this).at("save").at("Data");
}

std::vector<Json> Game::JournalOf(std::string_view service) const {
    std::vector<Json> entries;
    // Without a journal file the result is empty, not an error.
    std::istringstream lines{Files.Exists(Journal::KFileName) ? Files.Read(Journal::KFileName) : ""};
    for (std::string line; std::getline(lines, line);)
        if (Json entry = ParseJson(line); entry.at("service").get<std::string>() == service)
            entries.push_back(std::move(entry));
    return entries;
}

std::vector<std::string> Game::TakeErrors() {
    std::vector<std::string> messages;
    for (const LogEntry& entry : std::exchange(Errors(), {})) messages.push_back(entry.Message);
    return messages;
}

} // namespace Driftwood
