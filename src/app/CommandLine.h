#pragma once

#include "app/Application.h"
#include "platform/storage/DataFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Driftwood {

/// Parses the program's own options and those of LaunchOptions, then calls `run`.
/// Whatever keeps the program from starting becomes one line on standard error and a non-zero exit code.
template <class TRun>
int RunProgram(CLI::App& program, int argc, char** argv, TRun run) {
    std::string platform = "desktop";
    std::string testLevelFile;
    program.add_option("--platform", platform, "What the game believes it runs on")
        ->check(CLI::IsMember(LaunchOptions::PlatformsByName()));
    const CLI::Option* testLevel = program.add_option("--test-level", testLevelFile, "Play just this level file");
    try {
        program.parse(argc, argv);
        LaunchOptions options{LaunchOptions::PlatformsByName().at(platform)};
        if (*testLevel) options.TestLevel = ReadTextFile(testLevelFile);
        run(options);
        return 0;
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return 1;
    }
}

} // namespace Driftwood
