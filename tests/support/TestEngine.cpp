/*
 * Runs an engine with no game on it for tests. Each step moves the virtual clock and the engine by
 * the same sixtieth of a second, and reported errors gather in a list that must be empty when the
 * engine is gone, unless a test takes them first.
 */
#include "support/TestEngine.h"

#include "platform/input/Input.h"
#include "platform/scene/Stage.h"
#include "platform/sdl/SdlContent.h"

namespace Driftwood {

const Assets& TestAssets() {
    static const Assets assets = LoadBundledAssets();
    return assets;
}

TestEngine::TestEngine(uint64_t seed, RuntimePlatform platform) {
    _engine.emplace(Host{TestAssets(), Clock, Files, Audio, System, platform, seed});
    _engine->SetErrorHandler([this](const std::exception& error) { _errors.emplace_back(error.what()); });
}

TestEngine::~TestEngine() {
    // The engine goes before the check, so that an error reported during its teardown still
    // counts.
    _engine.reset();
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
        _engine->RunFrame(1.0f / 60);
    }
}

void TestEngine::Tap(Vec2 point) {
    _engine->Pointer().Press(point);
    Step();
    _engine->Pointer().Release(point);
    Step();
}

Node& TestEngine::AddNode() {
    return _engine->World().Root().AddChild();
}

ContainerContext& TestEngine::AddContext(const ContainerContext* parent) {
    return AddNode().Add<ContainerContext>(parent);
}

} // namespace Driftwood
