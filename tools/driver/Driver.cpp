/*
 * Launches the game in an engine of its own, moves it on frame by frame and feeds it touches. Time
 * passes through Step() and Background(), and the waits and gestures are built on Step(), so a run
 * depends on its calls and not on the real clock. Start() must come before them, and again after
 * Quit(), which drops the engine but keeps the files, the time, the frame count and the errors.
 * Points are flipped on their way to the engine, which counts from the bottom.
 */
#include "driver/Driver.h"

#include "gameplay/tiles/ITileModel.h"
#include "platform/input/Input.h"
#include "platform/sdl/OffscreenDisplay.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

constexpr int KFramesPerSecond = 60;

} // namespace

Driver::Driver(const Assets& assets, IFiles& files, DriverOptions options)
    : _assets(assets), _files(files), _options(std::move(options)), _clock(_options.Clock) {}

Driver::~Driver() = default;

void Driver::Start() {
    // A later launch deals other tiles and makes other ids, as it would on a device.
    constexpr uint64_t KSeedsApart = 1'000'003;
    // The first launch uses the seed itself and each later one adds KSeedsApart: seed 1 is
    // followed by 1000004.
    _engine =
        std::make_unique<Engine>(Host{_assets, _clock, _files, _audio, _system, _options.Launch.EffectivePlatform(),
                                      _options.Seed + KSeedsApart * _launches++});
    _engine->SetScreen(_options.Screen);
    // Set up before the application starts, so that errors from its start are caught too.
    _errorWatch = Logger::Instance().OnLogged().Subscribe([this](const LogEntry& entry) {
        if (entry.IsError()) _errors.push_back(entry);
    });
    StartApplication(_options.Launch);
}

void Driver::Quit() {
    _engine->Quit();
    _engine.reset();
    // A later launch gets a new display at its first Draw().
    _display.reset();
    // A new clock takes over the time and the local offset, so the next launch goes on from the
    // moment of the quit.
    _clock = VirtualClock{_clock.UtcNow(), _clock.LocalOffset(_clock.UtcNow())};
}

void Driver::Step(int frames) {
    // A sixtieth of a second is no whole number of ticks, so the frames take turns at being a tick longer.
    const auto ticksAt = [](int64_t frame) { return frame * TimeSpan::KTicksPerSecond / KFramesPerSecond; };
    for (int i = 0; i < frames; ++i, ++_frames) {
        // Each advance is the difference of two rounded-down times, so rounding does not add up:
        // any 60 frames in a row make exactly one second.
        _clock.Advance({ticksAt(_frames + 1) - ticksAt(_frames)});
        _engine->RunFrame(1.0f / KFramesPerSecond);
        // The game can ask during a frame to be put in the background; it goes there and comes
        // straight back.
        if (_system.TakeBackgroundRequest()) Background(0);
    }
}

void Driver::StepUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds) {
    // The condition is tested before each step, so one that already holds costs no frame. With 30
    // seconds, 1800 frames pass before it throws.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * KFramesPerSecond)
            throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, awaited));
        Step();
    }
}

void Driver::Settle() {
    constexpr int KQuietFrames = 5;
    int quiet = 0;
    // One busy frame sets the count back to zero. It takes six quiet looks in a row, so even an
    // idle game is stepped five frames.
    StepUntil([&] { return (quiet = IsBusy() ? 0 : quiet + 1) > KQuietFrames; }, "the game to settle");
}

void Driver::EnterFirstScene() {
    // Looks for the panel once, without waiting for it.
    if (const auto accept = FindTarget("GdprPanelView/_acceptButton")) Tap(*accept);
    StepUntil([this] { return Scene() != "Root"; }, "the first scene", 5);
}

int Driver::Draw() {
    // Made on first use, so a run that does not draw needs no display.
    if (!_display) _display = std::make_unique<OffscreenDisplay>(_assets);
    return _display->Draw(*_engine);
}

void Driver::Shot(const std::string& file) {
    // Brings the picture up to date and makes sure that there is a display to save from.
    Draw();
    _display->SavePng(file);
}

void Driver::Tap(Vec2 point) {
    // With no frames in between, this is a press, a step, a release and a step: two frames.
    Drag(point, point, 0);
}

void Driver::Flick(Vec2 point) {
    _engine->Pointer().Press(Flip(point));
    _engine->Pointer().Release(Flip(point));
    Step();
}

void Driver::Press(std::string_view name, size_t index) {
    // A control that is still sliding in would be gone from under the finger by the release.
    std::optional<Vec2> point;
    // Compares the places seen in two frames in a row and wants them less than 2 pixels apart. The
    // first look has nothing to compare with, so at least one frame passes.
    const auto standsStill = [&] {
        const auto before = std::exchange(point, FindTarget(name, index));
        return before && point && (*point - *before).Length() < 2;
    };
    StepUntil(standsStill, name);
    Tap(*point);
}

void Driver::TapTile(int id) {
    std::optional<Vec2> point;
    const auto canBeTapped = [&] {
        const std::vector<ITileModel*> tiles = BoardTiles();
        const auto tile = std::ranges::find(tiles, id, &ITileModel::Id);
        // Waiting would not bring a missing tile back, so this throws at once, also when the tile
        // leaves the board during the wait.
        if (tile == tiles.end()) throw std::invalid_argument(fmt::format("the board has no tile {}", id));
        return (point = TapPointOf(**tile)).has_value();
    };
    StepUntil(canBeTapped, fmt::format("tile {}", id));
    Tap(*point);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Input& finger = _engine->Pointer();
    finger.Press(Flip(from));
    Step();
    // With 4 frames the finger moves to 1/4, 1/2, 3/4 and the end, and the whole drag takes 6.
    // With 0 the loop is skipped, and so is the division.
    for (int frame = 1; frame <= frames; ++frame) {
        finger.Move(Flip(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
        Step();
    }
    finger.Release(Flip(to));
    Step();
}

void Driver::Back() {
    _engine->Pointer().PressBack();
    Step();
}

// Focus goes before the pause and returns after it. The clock jumps in one go while the game is
// paused, and no frame runs.
void Driver::Background(double seconds) {
    _engine->SetFocused(false);
    _engine->SetPaused(true);
    _clock.Advance(TimeSpan::FromSeconds(seconds));
    _engine->SetPaused(false);
    _engine->SetFocused(true);
}

void Driver::SetOnline(bool online) {
    _engine->SetOnline(online);
}

void Driver::Resize(Vec2 size) {
    // Kept in the options too, since Flip() reads the height there and the next Start() takes its
    // screen from them.
    _options.Screen.Size = size;
    _engine->SetScreen(_options.Screen);
}

} // namespace Driftwood
