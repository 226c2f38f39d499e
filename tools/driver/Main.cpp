/*
 * Turns the command line into driver options, starts a driver on the bundled assets and the data
 * folder, then answers each line of standard input on standard output until the driver stops or
 * the input ends.
 */
#include "app/CommandLine.h"
#include "driver/Commands.h"
#include "driver/Driver.h"
#include "platform/sdl/SdlContent.h"

#include <iostream>
#include <nlohmann/json.hpp>

namespace Driftwood {
namespace {

Vec2 ParseSize(const std::string& text) {
    std::istringstream input{text};
    Vec2Int size;
    char times = 0;
    input >> size.x >> times >> size.y;
    // Reading must reach the end of the text: "540x960" does, while "540x960px" stops at the p and
    // "540x" has no height. Both sides may run from 1 to KLargestScreenSide inclusive.
    if (input.fail() || !input.eof() || times != 'x' || std::min(size.x, size.y) < 1 ||
        std::max(size.x, size.y) > KLargestScreenSide)
        throw std::invalid_argument("--size: expected a width and a height such as 540x960");
    return size.ToFloat();
}

DateTime ParseClock(const std::string& text) {
    if (const auto time = DateTime::Parse(text)) return *time;
    throw std::invalid_argument("--clock: expected a time such as 2030-01-01T12:00:00Z");
}

} // namespace
} // namespace Driftwood

int main(int argc, char** argv) {
    using namespace Driftwood;

    CLI::App program{"Plays Driftwood with no window. Commands come on standard input: see docs/driver.md.",
                     "driftwood-drive"};
    DriverOptions options;
    std::string dataFolder;
    // The default takes the same way as a given time, so ParseClock must accept what ToString
    // writes.
    std::string clock = options.Clock.ToString();
    std::string size = "540x960";
    program.add_option("--data-dir", dataFolder, "Savegame, settings and journal")->required();
    program.add_option("--seed", options.Seed, "For the random source");
    program.add_option("--clock", clock, "The time at the start");
    program.add_option("--size", size, "The screen in pixels");
    program.add_option("--notch", options.Screen.Unsafe.Top, "Pixels at the top that are outside the safe area")
        ->check(CLI::Range(0, KLargestScreenSide));

    return RunProgram(program, argc, argv, [&](const LaunchOptions& launch) {
        options.Launch = launch;
        options.Clock = ParseClock(clock);
        options.Screen.Size = ParseSize(size);
        const Assets assets = LoadBundledAssets();
        DataFolder files{dataFolder};
        Driver driver{assets, files, options};
        driver.Start();
        // IsRunning is asked first, so a command that stops the driver ends the loop without
        // waiting for another line. The flush by endl lets a caller on a pipe read each answer
        // before sending more.
        for (std::string line; driver.IsRunning() && std::getline(std::cin, line);)
            std::cout << JsonText(Execute(driver, line)) << std::endl;
        // Reached while still running only when the input ended.
        if (driver.IsRunning()) driver.Quit();
    });
}
