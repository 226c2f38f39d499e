#pragma once

#include "platform/Engine.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Clock.h"
#include "platform/device/HeadlessSystem.h"
#include "platform/di/ContainerContext.h"
#include "support/MemoryFiles.h"

#include <gmock/gmock.h>

namespace Driftwood {

/// The baked assets, loaded once for all tests.
const Assets& TestAssets();

/// A running engine with no game on it. The test fails if an error is reported that it has not taken.
class TestEngine {
public:
    explicit TestEngine(uint64_t seed = 1, RuntimePlatform platform = RuntimePlatform::Desktop);
    ~TestEngine();

    Engine* operator->() { return &*_engine; }

    void Step(int frames = 1);
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    /// In pixels from the lower left of a 540x960 screen.
    void Tap(Vec2 point);
    /// A new node under the stage's root.
    Node& AddNode();
    /// A new container; destroy its node to tear it down.
    ContainerContext& AddContext(const ContainerContext* parent = nullptr);
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    VirtualClock Clock{*DateTime::Parse("2030-01-01T12:00:00Z")};
    MemoryFiles Files;
    SilentAudio Audio;
    HeadlessSystem System;

private:
    std::vector<std::string> _errors;
    std::optional<Engine> _engine;
};

} // namespace Driftwood
