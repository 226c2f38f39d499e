#pragma once

#include "app/Application.h"
#include "foundation/logging/Logger.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Clock.h"
#include "platform/device/HeadlessSystem.h"
#include "platform/di/Container.h"

namespace Driftwood {

class ITileModel;
class OffscreenDisplay;

struct DriverOptions {
    LaunchOptions Launch{};
    uint64_t Seed = 1;
    DateTime Clock = *DateTime::Parse("2030-01-01T12:00:00Z");
    ScreenInfo Screen{};
};

/// Runs the real game with no window, on a virtual clock of 60 frames a second.
///
/// It acts only as a player can: taps go through the same hit test as the mouse. Points are pixels from the top left.
class Driver {
public:
    struct Target {
        std::string Name;
        Vec2 Point;
    };

    struct Text {
        std::string Name;
        std::string Value;
    };

    /// The game is not running until Start().
    Driver(const Assets& assets, IFiles& files, DriverOptions options);
    ~Driver();

    /// Launches the application, at the splash. After Quit() it can be launched again on the same files and clock.
    void Start();
    /// An ordinary quit.
    void Quit();
    bool IsRunning() const { return _engine != nullptr; }

    /// Over all launches.
    int64_t Frames() const { return _frames; }
    void Step(int frames = 1);
    /// Throws if the condition has not come true within that much game time.
    void StepUntil(const std::function<bool()>& condition, std::string_view awaited, double seconds = 30);
    /// Steps until the game has not been busy for a few frames.
    void Settle();
    /// Steps through the splash, accepting the consent panel if it shows, and into the first scene.
    void EnterFirstScene();
    /// Draws the current frame and returns the number of draw calls.
    int Draw();
    void Shot(const std::string& file);

    void Tap(Vec2 point);
    /// A press and its release within one frame.
    void Flick(Vec2 point);
    /// Steps until a target of that name can be tapped, then taps the one at `index` among its namesakes.
    void Press(std::string_view name, size_t index = 0);
    /// Steps until the board tile with that id can be tapped, then taps it.
    void TapTile(int id);
    void Drag(Vec2 from, Vec2 to, int frames);
    void Back();
    void Background(double seconds);
    void SetOnline(bool online);
    void Resize(Vec2 size);

    /// "Root", "Loading", "Main" or "Gameplay".
    std::string Scene() const;
    bool IsBusy() const;
    std::vector<std::string> Panels() const;
    bool IsOpen(std::string_view panel) const;
    /// Every control that a tap at its point would work now.
    std::vector<Target> Targets() const;
    std::optional<Vec2> FindTarget(std::string_view name, size_t index = 0) const;
    std::vector<Text> Texts() const;
    /// That of the first visible label of that name.
    std::optional<std::string> TextOf(std::string_view name) const;
    /// In board order and in slot order; empty outside a level.
    std::vector<ITileModel*> BoardTiles() const;
    std::vector<ITileModel*> BarTiles() const;
    /// A point at which a tap would move the tile now.
    std::optional<Vec2> TapPointOf(const ITileModel& tile) const;
    /// Where the tile's middle is seen.
    Vec2 PositionOf(const ITileModel& tile) const;
    /// The errors and exceptions that have reached the global logger, over all launches.
    std::vector<LogEntry>& Errors() { return _errors; }
    SilentAudio& Audio() { return _audio; }
    VirtualClock& Clock() { return _clock; }
    DriverOptions& Options() { return _options; }

    /// For looking at the game, in the innermost container that exists. Null if nothing there is bound as T.
    template <class T>
    T* TryResolve() const {
        Container* container = InnermostContainer();
        return container ? container->TryResolve<T>() : nullptr;
    }

    /// The screen counts from the bottom and the driver from the top; this converts either way.
    Vec2 Flip(Vec2 point) const { return {point.x, _options.Screen.Size.y - point.y}; }

private:
    Container* InnermostContainer() const;

    const Assets& _assets;
    IFiles& _files;
    DriverOptions _options;
    VirtualClock _clock;
    SilentAudio _audio;
    HeadlessSystem _system;
    std::vector<LogEntry> _errors;
    Subscription _errorWatch;
    int64_t _frames = 0;
    uint64_t _launches = 0;
    std::unique_ptr<OffscreenDisplay> _display;
    std::unique_ptr<Engine> _engine;
};

} // namespace Driftwood
