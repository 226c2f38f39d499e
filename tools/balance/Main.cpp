/*
 * Plays levels many times with an automatic player and prints a table row for each, with what the
 * level holds and how often and how well it was won. PrintTable() builds one LevelSurvey, whose
 * constructor goes through a first start to get a new player's files and the level data. Row()
 * then calls Play() once per deal; each call works on its own copy of those files and adds its
 * outcome to a Tally. A logged error or a level without an end throws, which stops the run with
 * exit code 1.
 */
#include "devtools/leveleditor/LevelDataStats.h"
#include "driver/AutoPlayer.h"
#include "foundation/scenes/ISceneManagementService.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/level/ILevelsConfig.h"
#include "gameplay/score/IScoreModel.h"
#include "gameplay/score/IStarModel.h"
#include "platform/core/Json.h"
#include "platform/sdl/SdlContent.h"
#include "support/MemoryFiles.h"
#include "tutorials/steps/ITutorialModelPool.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

constexpr const char* KSavegame = "savegame.json";

/// No quest is left to drop its tiles, and a full bar is a loss.
constexpr const char* KVeteran = R"({
    "Flags": {"IntroAnimationPlayed": true, "RateUsTriggered": true},
    "Quests": {"Current": 5, "IsComplete": true, "ResourcesCollected": {"1": 8, "2": 8, "3": 6},
               "LevelResourceStash": {"3": null, "5": null, "6": null, "8": null, "11": null, "12": null}},
    "Tutorial": {"MatchBarTutorialComplete": true,
                 "TutorialProgress": {"13": true, "14": true, "15": true, "16": true}}})";

// Gathers the outcomes of one level's deals. Losses leave no mark here, so the number of wins is
// the size of WinningScores.
struct Tally {
    bool HasTutorial = false;
    std::vector<int> WinningScores;
    /// Wins by their number of stars.
    std::array<int, 4> Stars{};
};

/// Plays first tries, each in a game of its own.
class LevelSurvey {
public:
    // Keeps a reference to the assets, which must outlive the survey.
    LevelSurvey(const Assets& assets, float mistakes) : _assets(assets), _mistakes(mistakes) {
        MemoryFiles files;
        Driver driver{_assets, files, {}};
        driver.Start();
        driver.Press("GdprPanelView/_acceptButton");
        // The save has to exist before the files are copied, as FilesOfAPlayerAt() reads and
        // patches it.
        driver.StepUntil([&] { return files.Exists(KSavegame); }, "the first save");
        const ILevelsConfig& levels = *driver.TryResolve<ILevelsConfig>();
        // The data is copied while the game runs: after Quit() there is no engine left to resolve
        // the config from.
        for (int level = 1; level <= levels.LevelCount(); ++level) _levels.push_back(levels.GetLevelData(level).Data());
        driver.Quit();
        // Copied after the quit, so these are the files as a closed game leaves them.
        _newPlayer = files;
    }

    int LevelCount() const { return static_cast<int>(_levels.size()); }

    std::string Row(int level, int deals) const {
        // Levels count from 1. The command line has already turned away zero and negative numbers,
        // so the upper end is left to check.
        if (level > LevelCount()) throw std::invalid_argument(fmt::format("there is no level {}", level));
        Tally tally;
        // The level fills the upper half of the seed and the deal the lower, so no two games of a
        // run share one, and a repeated run deals the same. Level 3, deal 5 gives 3 * 2^32 + 5 =
        // 12884901893.
        for (int deal = 0; deal < deals; ++deal) Play(level, static_cast<uint64_t>(level) << 32 | deal, tally);

        const LevelData& data = _levels[level - 1];
        const LevelDataStats stats{data};
        const int wins = static_cast<int>(tally.WinningScores.size());
        const char* difficulty = data.LevelDifficulty == LevelDifficulty::Hard ? "hard" : "normal";
        // The median below is read by position, so the scores must be in order.
        std::ranges::sort(tally.WinningScores);
        // With 4 wins the median is the score at index 2, the higher of the middle two; with none
        // it is given as 0. The share of wins divides by `deals`, which must therefore be above
        // zero.
        return fmt::format(
            "| {} | {} | {} | {} | {} | {} / {} / {} | {} to {} | {} | {} | {:.0f} % | {} / {} / {} |", level,
            tally.HasTutorial ? "tutorial" : difficulty, stats.GetElementsAmount(ElementType::MatchableTile),
            data.NumberOfTileTypes, stats.GetElementsAmount(ElementType::IceTile),
            stats.GetTileModifierAmount(MatchableTileModifierType::Mystery),
            stats.GetTileModifierAmount(MatchableTileModifierType::Frozen),
            stats.GetTileModifierAmount(MatchableTileModifierType::Bomb), stats.MinScore(), stats.MaxScore(),
            fmt::join(data.StarsScoreRequirement, " / "), wins > 0 ? tally.WinningScores[wins / 2] : 0,
            100.0 * wins / deals, tally.Stars[1], tally.Stars[2], tally.Stars[3]);
    }

private:
    // Works on a copy, so that nothing one deal saves reaches the next.
    MemoryFiles FilesOfAPlayerAt(int level) const {
        MemoryFiles files = _newPlayer;
        Json savegame = ParseJson(files.Read(KSavegame));
        // In a merge patch a null removes its key, so the stash entries set to null in KVeteran
        // vanish from the save, while keys it does not name stay as they were.
        savegame["Data"].merge_patch(ParseJson(KVeteran));
        // For level 7 this sets the current level to 7 and the highest completed one to 6, which
        // makes the game a first try.
        savegame["Data"]["Progress"].merge_patch({{"CurrentLevel", level}, {"HighestCompletedLevel", level - 1}});
        // The backup gets the same text, so both files tell of the same player.
        files.Contents[KSavegame] = files.Contents["savegame_backup.json"] = JsonText(savegame);
        return files;
    }

    // Plays one deal from launch to quit. Throws if a wait times out, the level does not end or an
    // error was logged.
    void Play(int level, uint64_t seed, Tally& tally) const {
        constexpr int KMaxTurns = 2000;
        MemoryFiles files = FilesOfAPlayerAt(level);
        Driver driver{_assets, files, {.Seed = seed}};
        driver.Start();
        driver.EnterFirstScene();
        driver.Settle();
        driver.TryResolve<ISceneManagementService>()->SwitchToGameplayScene();
        // The level model can be resolved once the gameplay scene has its container, some frames
        // after the switch was asked for.
        driver.StepUntil([&] { return driver.TryResolve<ILevelModel>(); }, "the level");
        driver.Settle();

        // The inverted seed gives the player other random numbers than the deal, yet still the
        // same ones on each run.
        AutoPlayer player{driver, ~seed, _mistakes};
        // An open panel is the sign that the level is over. Some turns are short waits and not
        // taps, so the limit counts both.
        for (int turn = 0; driver.Panels().empty(); ++turn) {
            if (turn == KMaxTurns) throw std::runtime_error(fmt::format("level {} does not end", level));
            // Looked at before each turn, because a tutorial can be done and gone by the end of
            // the level.
            tally.HasTutorial |= driver.TryResolve<ITutorialModelPool>()->ActiveTutorial().Value() != nullptr;
            player.TakeTurn();
        }
        // Whichever other panel ended the loop, the deal counts as not won.
        if (driver.IsOpen("LevelWinPanelView")) {
            tally.WinningScores.push_back(driver.TryResolve<IScoreModel>()->Score().Value());
            ++tally.Stars.at(driver.TryResolve<IStarModel>()->Stars().Value());
        }
        driver.Quit();
        // Checked after the quit, so that errors logged while the game closes count too.
        if (!driver.Errors().empty()) throw std::runtime_error(driver.Errors().front().Message);
    }

    const Assets& _assets;
    float _mistakes;
    MemoryFiles _newPlayer;
    std::vector<LevelData> _levels;
};

void PrintTable(std::vector<int> levels, int deals, float mistakes) {
    const Assets assets = LoadBundledAssets();
    const LevelSurvey survey{assets, mistakes};
    // No level named means all of them, in order.
    if (levels.empty())
        for (int level = 1; level <= survey.LevelCount(); ++level) levels.push_back(level);
    fmt::print("| Level | Kind | Tiles | Types | Ice | Mystery / frozen / bomb | Score range | Stars at | Median win "
               "| Wins | With 1 / 2 / 3 stars |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const int level : levels) {
        fmt::print("{}\n", survey.Row(level, deals));
        // Brings each row out as soon as it is measured, even into a pipe, since a level can take
        // long.
        std::fflush(stdout);
    }
}

} // namespace
} // namespace Driftwood

int main(int argc, char** argv) {
    CLI::App program{"Measures how hard Driftwood's levels are: see docs/levels.md.", "driftwood-balance"};
    std::vector<int> levels;
    int deals = 200;
    float mistakes = 0;
    program.add_option("levels", levels, "Their numbers; all if none is given")->check(CLI::PositiveNumber);
    program.add_option("--deals", deals, "How often each is played")->check(CLI::PositiveNumber);
    program.add_option("--mistakes", mistakes, "The share of taps that slip, from 0 to 1")->check(CLI::Range(0.0, 1.0));
    // Returns from main() by itself after a help request or a bad argument.
    CLI11_PARSE(program, argc, argv);
    try {
        Driftwood::PrintTable(levels, deals, mistakes);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return 1;
    }
}
