/*
 * Answers the platform and build questions from the engine and a build constant, as classes that
 * can be injected by interface or reached as singletons.
 */
#pragma once

#include "foundation/extensions/SingletonBase.h"
#include "foundation/providers/IPlatformProvider.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class PlatformProvider final : public Implements<IPlatformProvider>, public SingletonBase<PlatformProvider> {
public:
    // Asks the engine on each call, so an engine must be current by then.
    RuntimePlatform Platform() const override { return Engine::Current().Platform(); }
};

class EnvironmentProvider final : public Implements<IEnvironmentProvider>, public SingletonBase<EnvironmentProvider> {
public:
    bool IsDebugBuild() const override { return KIsDebugBuild; }
};

} // namespace Driftwood
