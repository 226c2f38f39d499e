/*
 * Owns the platform's systems and drives them frame by frame for the host. The host's calls come
 * in through RunFrame, Draw and the pause, focus and quit methods, and reach the game as published
 * events or system updates. Game code finds the running engine through a single global pointer,
 * which is set at the end of construction and cleared at the end of destruction.
 */
#include "platform/Engine.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Errors.h"
#include "platform/core/RandomSource.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Stage.h"
#include "platform/storage/StoredSettings.h"
#include "platform/tasks/Scheduler.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/tween/TweenRunner.h"

#include <fmt/format.h>

namespace Driftwood {
namespace {

Engine* currentEngine = nullptr;

/// After a hitch, animations carry on from where they were instead of jumping to their end.
constexpr float KLongestFrame = 0.1f;

} // namespace

// The order of the members matters: Scenes and Pointer are built on World, so World has to be
// declared before them and is destroyed after them.
struct Engine::Systems {
    explicit Systems(const Host& host)
        : Settings(host.Files),
          GameRandom(host.Seed),
          EffectsRandom(~host.Seed),
          Scenes(World),
          Pointer(World),
          Mixer(host.Audio),
          Glyphs(host.Content) {}

    StoredSettings Settings;
    RandomSource GameRandom;
    RandomSource EffectsRandom;
    Scheduler Tasks;
    Stage World;
    TweenRunner Tweens;
    SceneManager Scenes;
    Input Pointer;
    AudioMixer Mixer;
    GlyphAtlas Glyphs;
};

Engine::Engine(const Host& host) : _host(host) {
    if (currentEngine) throw std::logic_error("Another engine is still running");
    // Built before the engine becomes current: if a system throws, no pointer to a half-made
    // engine is left behind, but the constructors can't use Current either.
    _systems = std::make_unique<Systems>(host);
    currentEngine = this;
}

// Goes from the users to what they use: scenes, remaining nodes, tweens and garbage, then the
// singletons. The systems still exist and Current still works throughout, so destructors may call
// them.
Engine::~Engine() {
    Scenes().UnloadAll();
    World().DestroyAll();
    Tweens().Clear();
    FreeGarbage();
    // From here on, reports go to stderr, so no handler is called while the singletons go away.
    _errorHandler = nullptr;
    while (!_singletons.empty()) {
        // Taken off the list before it is destroyed, so its destructor sees a consistent list and
        // may even add to it; the loop picks that up.
        const auto newest = std::move(_singletons.back());
        _singletons.pop_back();
    }
    Tasks().Clear();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("No engine is running");
    return *currentEngine;
}

template <class T>
void Engine::RunPublish(Subject<T>& subject, const T& value) {
    RunGuarded([&] { subject.Publish(value); });
}

void Engine::RunFrame(float seconds) {
    // A hitch of 0.25 s counts as 0.1 s. At a time scale of 0.5 the scaled delta is then 0.05 s.
    _time.UnscaledDeltaTime = std::min(seconds, KLongestFrame);
    _time.DeltaTime = _time.UnscaledDeltaTime * _timeScale;
    _time.Elapsed += _time.DeltaTime;
    // The order is fixed: input comes before the game's update, tweens follow the tasks that may
    // start them, and late update sees the positions the tweens have set.
    Tasks().BeginFrame();
    Pointer().Dispatch();
    RunPublish(_onUpdate);
    World().Update();
    Tasks().Update();
    Tweens().Update(_time);
    RunPublish(_onLateUpdate);
    World().LateUpdate();
    // Last, so what was destroyed during the frame stays in memory until nothing in this frame
    // uses it any more.
    FreeGarbage();
}

void Engine::Draw(DrawList& list) {
    list.Begin(_screen.Size);
    Glyphs().SetDensity(list.TextureDensity());
    World().Draw(list);
}

void Engine::SetPaused(bool paused) {
    // Drops a held press before the game hears of the pause, as its release may never arrive.
    if (paused) Pointer().CancelPress();
    Mixer().SetSuspended(paused);
    RunPublish(_onPause, paused);
}

void Engine::SetFocused(bool focused) {
    RunPublish(_onFocus, focused);
}

void Engine::Quit() {
    RunPublish(_onQuit);
    // Saved after the quit handlers have run, so that settings they change are written too.
    RunGuarded([this] { Settings().Save(); });
}

void Engine::Report(const std::exception& error) {
    if (_errorHandler)
        _errorHandler(error);
    else
        fmt::print(stderr, "Unhandled exception: {}\n", error.what());
}

// Compares names by their text. A linear search, with null for a type that hasn't been created
// yet.
void* Engine::FindSingleton(std::string_view name) const {
    for (const auto& [key, object] : _singletons)
        if (key == name) return object.get();
    return nullptr;
}

void* Engine::AddSingleton(std::string_view name, std::shared_ptr<void> object) {
    // The list keeps only a view of the name, so the text must outlive the entry. The object
    // itself stays put when the list grows.
    return _singletons.emplace_back(name, std::move(object)).second.get();
}

void Engine::FreeGarbage() {
    // In the order of destruction, and by index: freeing one thing may add another.
    for (size_t i = 0; i < _garbage.size(); ++i) std::exchange(_garbage[i], nullptr).reset();
    // Only emptied slots are left by now, so this runs no destructors.
    _garbage.clear();
}

// clang-format off
StoredSettings& Engine::Settings() const { return _systems->Settings; }
RandomSource& Engine::GameRandom() const { return _systems->GameRandom; }
RandomSource& Engine::EffectsRandom() const { return _systems->EffectsRandom; }
Scheduler& Engine::Tasks() const { return _systems->Tasks; }
TweenRunner& Engine::Tweens() const { return _systems->Tweens; }
Stage& Engine::World() const { return _systems->World; }
SceneManager& Engine::Scenes() const { return _systems->Scenes; }
Input& Engine::Pointer() const { return _systems->Pointer; }
AudioMixer& Engine::Mixer() const { return _systems->Mixer; }
GlyphAtlas& Engine::Glyphs() const { return _systems->Glyphs; }
// clang-format on

RandomSource& Random() {
    return Engine::Current().GameRandom();
}

// Must be called with an exception in hand and an engine running.
void ReportUnhandled(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        // Cancellation is an ordinary way for a task to end, so it isn't reported.
        return;
    } catch (const std::exception& exception) {
        Engine::Current().Report(exception);
    } catch (...) {
        // Wrapped, because the error handler accepts only a std::exception.
        Engine::Current().Report(std::runtime_error("Something was thrown that is no std::exception"));
    }
}

} // namespace Driftwood
