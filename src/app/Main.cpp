/*
 * Parses the command line, then builds the platform objects on the stack and runs the engine on
 * them until the desktop's loop returns. The locals are destroyed in reverse order, so the engine
 * goes first and what it was built from goes after it.
 */
#include "app/CommandLine.h"
#include "platform/core/Clock.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlContent.h"

#include <random>

int main(int argc, char** argv) {
    using namespace Driftwood;

    CLI::App program{"A tile-matching puzzle game on a tropical island.", "driftwood"};
    std::string dataFolder;
    program.add_option("--data-dir", dataFolder, "Where the savegame and the settings are kept");

    return RunProgram(program, argc, argv, [&](const LaunchOptions& options) {
        SystemClock clock;
        const Assets assets = LoadBundledAssets();
        DataFolder files{dataFolder.empty() ? DefaultDataFolder() : dataFolder};
        Desktop desktop{assets};
        const auto audio = OpenAudio(assets);
        std::random_device entropy;
        // The cast widens one 32-bit draw before the shift, which would otherwise be undefined.
        // Draws of 1 (upper) and 2 (lower) give 0x100000002.
        Engine engine{{assets, clock, files, *audio, desktop, options.EffectivePlatform(),
                       uint64_t{entropy()} << 32 | entropy()}};
        desktop.Measure(engine);
        StartApplication(options);
        desktop.Run(engine);
    });
}
