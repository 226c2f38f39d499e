#pragma once

#include "platform/core/Math.h"
#include "platform/core/TypeName.h"
#include "platform/reactive/Stream.h"

#include <cstdint>
#include <exception>

namespace Driftwood {

class Assets;
class AudioMixer;
class DrawList;
class GlyphAtlas;
class IAudioOutput;
class IClock;
class IFiles;
class Input;
class ISystem;
class RandomSource;
class SceneManager;
class Scheduler;
class Stage;
class StoredSettings;
class TweenRunner;

enum class RuntimePlatform { Desktop, Android, IPhonePlayer, Editor };

#ifdef DEBUG
inline constexpr bool KIsDebugBuild = true;
#else
inline constexpr bool KIsDebugBuild = false;
#endif

/// What the engine takes from the machine it runs on. All of it outlives the engine.
struct Host {
    const Assets& Content;
    IClock& Clock;
    IFiles& Files;
    IAudioOutput& Audio;
    ISystem& System;
    RuntimePlatform Platform;
    uint64_t Seed;
};

/// The picture, in pixels from its lower left corner.
struct ScreenInfo {
    Vec2 Size{540, 960};
    /// What notches and rounded corners cover.
    Insets Unsafe{};

    Rect SafeArea() const { return {{Unsafe.Left, Unsafe.Bottom}, Size - Vec2{Unsafe.Right, Unsafe.Top}}; }
};

/// The current frame's times, in seconds.
struct FrameTime {
    float DeltaTime = 0;
    float UnscaledDeltaTime = 0;
    /// The sum of all scaled deltas.
    double Elapsed = 0;
};

/// The main loop and everything it drives: the one door between the machine and the game.
///
/// There is one engine at a time, and all state that outlives a scene hangs on it, so a process can start and end the
/// game many times. A frame runs input, update, tasks, tweens and late update, then frees what was destroyed.
class Engine {
public:
    explicit Engine(const Host& host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Tears down the scenes, the persistent nodes and the singletons, newest first.
    ~Engine();

    static Engine& Current();

    void RunFrame(float seconds);
    void Draw(DrawList& list);
    /// The host runs no frames while the application is in the background.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Announces an ordinary quit and writes the stored settings.
    void Quit();
    void SetScreen(const ScreenInfo& screen) { _screen = screen; }
    void SetOnline(bool online) { _online = online; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    const Stream<>& OnUpdate() const { return _onUpdate; }
    const Stream<>& OnLateUpdate() const { return _onLateUpdate; }
    const Stream<bool>& OnPause() const { return _onPause; }
    const Stream<bool>& OnFocus() const { return _onFocus; }
    const Stream<>& OnQuit() const { return _onQuit; }

    /// Receives what escapes a handler, a callback or an unawaited task. Until one is set, that goes to stderr.
    void SetErrorHandler(std::function<void(const std::exception&)> handler) { _errorHandler = std::move(handler); }
    void Report(const std::exception& error);
    void FreeAtEndOfFrame(std::shared_ptr<void> memory) { _garbage.push_back(std::move(memory)); }

    /// The one T of this run of the application, created on first use.
    template <class T>
    T& Singleton() {
        void* object = FindSingleton(TypeName<T>());
        if (!object) object = AddSingleton(TypeName<T>(), std::make_shared<T>());
        return *static_cast<T*>(object);
    }

    const Assets& Content() const { return _host.Content; }
    const IClock& Clock() const { return _host.Clock; }
    IFiles& Files() const { return _host.Files; }
    ISystem& System() const { return _host.System; }
    RuntimePlatform Platform() const { return _host.Platform; }
    bool IsOnline() const { return _online; }
    float TimeScale() const { return _timeScale; }
    int TargetFrameRate() const { return _targetFrameRate; }
    const ScreenInfo& Screen() const { return _screen; }
    const FrameTime& Time() const { return _time; }

    StoredSettings& Settings() const;
    RandomSource& GameRandom() const;
    /// For what is only seen, so that changing an effect doesn't change a seed's deals.
    RandomSource& EffectsRandom() const;
    Scheduler& Tasks() const;
    TweenRunner& Tweens() const;
    Stage& World() const;
    SceneManager& Scenes() const;
    Input& Pointer() const;
    AudioMixer& Mixer() const;
    GlyphAtlas& Glyphs() const;

private:
    struct Systems;

    template <class T>
    static void RunPublish(Subject<T>& subject, const T& value = {});

    void* FindSingleton(std::string_view name) const;
    void* AddSingleton(std::string_view name, std::shared_ptr<void> object);
    void FreeGarbage();

    Host _host;
    ScreenInfo _screen;
    FrameTime _time;
    float _timeScale = 1;
    int _targetFrameRate = 60;
    bool _online = true;
    Subject<> _onUpdate;
    Subject<> _onLateUpdate;
    Subject<bool> _onPause;
    Subject<bool> _onFocus;
    Subject<> _onQuit;
    std::function<void(const std::exception&)> _errorHandler;
    std::vector<std::pair<std::string_view, std::shared_ptr<void>>> _singletons;
    std::vector<std::shared_ptr<void>> _garbage;
    std::unique_ptr<Systems> _systems;
};

inline const FrameTime& Time() {
    return Engine::Current().Time();
}

inline const ScreenInfo& Screen() {
    return Engine::Current().Screen();
}

} // namespace Driftwood
