/*
 * Drives the game frame by frame and measures processor time, draw calls and allocations. The
 * other methods build on RunFrame, which updates the game, builds the draw list and renders it
 * offscreen. They repeat it and reduce its results to a maximum, a sum or percentiles.
 */
#include "TimedGame.h"

#include "platform/sdl/SdlAudio.h"
#include "support/Allocations.h"
#include "support/TestEngine.h"

namespace Driftwood {
namespace {

constexpr int KSecond = 60;

} // namespace

TimedGame::TimedGame(const GameSetup& setup) : Game(setup), _renderer(TestAssets()), _sound(OpenAudio(TestAssets())) {
    Start();
    RunFrame();
}

TimedGame::Frame TimedGame::RunFrame() {
    const size_t allocationsBefore = AllocationCount();
    const double start = CpuMilliseconds();
    Step();
    Engine::Current().Draw(_list);
    const double work = CpuMilliseconds() - start;
    // Both work and allocations are closed before rendering, so they cover only the update and the
    // draw list.
    const size_t allocations = AllocationCount() - allocationsBefore;
    const int drawCalls = _renderer.Draw(_list, _target.Viewport());
    glFinish();
    return {work, CpuMilliseconds() - start, drawCalls, allocations};
}

double TimedGame::LongestFrameInto(std::string_view scene) {
    double longest = 0;
    // If the scene is already at rest, no frame runs and the result is 0. The limit is 30 * 60 =
    // 1800 frames.
    for (int frame = 0; Scene() != scene || IsBusy(); ++frame) {
        if (frame > 30 * KSecond) throw std::runtime_error("never came to rest in " + std::string{scene});
        longest = std::max(longest, RunFrame().Whole);
    }
    return longest;
}

double TimedGame::AllocationsAtRest() {
    Step(3 * KSecond);
    // That saves, so the periodic save is as far off as it can be.
    Background(0);
    // These frames go uncounted, which keeps one-off allocations after the save out of the sum.
    for (int frame = 0; frame < Stretch(KSecond); ++frame) RunFrame();
    size_t allocations = 0;
    for (int frame = 0; frame < Stretch(2 * KSecond); ++frame) allocations += RunFrame().Allocations;
    return static_cast<double>(allocations);
}

Figures TimedGame::Measure(const std::function<void(int frame)>& play) {
    std::vector<double> work;
    std::vector<double> whole;
    int drawCalls = 0;
    for (int number = 0; number < Stretch(10 * KSecond); ++number) {
        // This runs before RunFrame starts its clock, so the cost of playing isn't measured.
        play(number);
        const Frame frame = RunFrame();
        work.push_back(frame.Work);
        whole.push_back(frame.Whole);
        drawCalls = std::max(drawCalls, frame.DrawCalls);
    }
    if (!Errors().empty()) throw std::runtime_error("the game logged an error: " + Errors().front().Message);
    // Of 600 sorted samples the 99th percentile is at index 599 * 99 / 100 = 593, so the six
    // slowest frames don't decide it.
    return {{"frame", Percentile(whole, 50)},
            {"work", Percentile(work, 99)},
            {"drawCalls", drawCalls},
            {"memory", PeakMegabytes()}};
}

} // namespace Driftwood
