/*
 * Runs the benchmarks in one of two roles. With no scenario named, the program starts itself once
 * for each scenario, reads the figures that the child prints as JSON, and prints a Markdown table
 * that holds them against limits, some of them scaled from the floor scenario. With a scenario
 * named, it runs just that one and prints its figures. Either way main sets the environment first,
 * before SDL or GL can read it, and the children inherit it.
 */
#include "Scenarios.h"
#include "platform/core/Json.h"

#include <filesystem>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace Driftwood {
namespace {

// PrintReport asks for scenarios by these names; a name that isn't here makes the child exit with
// 1.
const std::map<std::string, Figures (*)()> KScenarios{{"floor", Scenarios::Floor},
                                                      {"board", Scenarios::Board},
                                                      {"map", Scenarios::Map},
                                                      {"shop", Scenarios::Shop},
                                                      {"window", Scenarios::Window}};

Figures InNewProcess(const std::string& scenario) {
    // The link is resolved here because in the shell /proc/self/exe would name the shell. Passed
    // as a quoted variable, the path stays one word even with spaces in it.
    setenv("BENCH_PROGRAM", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    // With exec the program takes the shell's place, so pclose reports the program's own exit
    // status.
    FILE* output = popen(("exec \"$BENCH_PROGRAM\" " + scenario).c_str(), "r");
    if (!output) throw std::runtime_error("cannot start a process");
    std::string text;
    // The letter is an int so that EOF differs from every byte. Reading to the end before pclose
    // keeps the child from blocking on a full pipe.
    for (int letter = 0; (letter = fgetc(output)) != EOF;) text += static_cast<char>(letter);
    if (pclose(output) != 0) throw std::runtime_error("the scenario '" + scenario + "' failed");
    return ParseJson(text).get<Figures>();
}

// A value equal to its limit is met. The verdict uses unrounded values: 16.04 ms against 16 prints
// as 16.0 and 16.0, yet is missed.
void PrintRow(const std::string& name, double value, double limit, std::string_view unit, std::string_view target) {
    const int digits = unit.empty() ? 0 : 1;
    fmt::print("| {} | {:.{}f}{} | {:.{}f}{} ({}) | {} |\n", name, value, digits, unit, limit, digits, unit, target,
               value <= limit ? "met" : "**missed**");
}

void PrintScene(const std::string& name, const Figures& scene, const Figures& floor, double floorFrames) {
    // With a floor frame of 10 ms and floorFrames at 1.5, a whole frame may take 15 ms, own work 2
    // ms and building 150 ms. A missing figure makes at() throw, which ends the report.
    const double frame = floor.at("frame");
    PrintRow(name + ": whole frame, median", scene.at("frame"), floorFrames * frame, " ms",
             fmt::format("{} floor frames", floorFrames));
    PrintRow(name + ": own work, 99th percentile", scene.at("work"), 0.2 * frame, " ms", "0.2 floor frames");
    PrintRow(name + ": most draw calls", scene.at("drawCalls"), 25, "", "fixed");
    PrintRow(name + ": allocations at rest", scene.at("allocations"), 0, "", "fixed");
    // Shop reports no such figure, so its table has no such row.
    if (scene.contains("building"))
        PrintRow(name + ": building the scene", scene.at("building"), 15 * frame, " ms", "15 floor frames");
    PrintRow(name + ": peak memory", scene.at("memory"), floor.at("memory") + 100, " MB", "floor + 100 MB");
}

void PrintReport() {
    // The floor comes first because later limits are multiples of it. Each child has ended before
    // the next one starts, so they don't compete for the processor.
    const Figures floor = InNewProcess("floor");
    double load = 0;
    getloadavg(&load, 1);
    if (std::getenv("BENCH_BRIEF")) fmt::print("A brief run, whose figures mean nothing.\n");
    fmt::print("{} cores, load average {:.1f}. Floor: frame {:.1f} ms, launch {:.1f} ms, peak memory {:.1f} MB.\n\n",
               std::thread::hardware_concurrency(), load, floor.at("frame"), floor.at("launch"), floor.at("memory"));
    fmt::print("| | Measured | At most | |\n|---|---|---|---|\n");
    PrintScene("Board", InNewProcess("board"), floor, 1.5);
    PrintScene("Map", InNewProcess("map"), floor, 1.5);
    PrintScene("Shop", InNewProcess("shop"), floor, 2.5);
    const Figures window = InNewProcess("window");
    PrintRow("Launch to first frame", window.at("launch"), 3 * floor.at("launch"), " ms", "3 floor launches");
    PrintRow("CPU while minimised", window.at("minimised"), 1, " %", "fixed");
}

} // namespace
} // namespace Driftwood

int main(int argc, char** argv) {
    using namespace Driftwood;

    // Drawn in software and on the calling thread, a frame's processor time is all of its cost.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "--brief") {
        // The scenarios' own processes inherit it.
        setenv("BENCH_BRIEF", "1", 1);
        arguments.erase(arguments.begin());
    }
    try {
        // The switch counts only in first place: "floor --brief" leaves two arguments and ends in
        // the error below.
        if (arguments.empty())
            PrintReport();
        else if (arguments.size() == 1 && KScenarios.contains(arguments.front()))
            fmt::print("{}\n", JsonText(KScenarios.at(arguments.front())()));
        else
            throw std::invalid_argument(
                "expected an optional --brief, then nothing or one of floor, board, map, shop and window");
        return 0;
    } catch (const std::exception& error) {
        // Errors go to standard error, as a parent process parses standard output. The exit code 1
        // is what makes InNewProcess throw.
        fmt::print(stderr, "driftwood-bench: {}\n", error.what());
        return 1;
    }
}
