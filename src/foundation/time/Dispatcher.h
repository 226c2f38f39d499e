/*
 * Offers the engine's life-cycle events as streams. Update and pause go through subjects of this
 * class, so that the time updater runs before subscribers; late update, focus and quit are the
 * engine's own streams handed through.
 */
#pragma once

#include "foundation/time/IDispatcher.h"
#include "foundation/time/ITimeProvider.h"
#include "platform/Engine.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class Dispatcher final : public Implements<IDispatcher> {
public:
    Dispatcher(ITimeUpdater& timeUpdater, IDisposer& disposer);

    const Stream<>& OnUpdate() const override { return _onUpdate; }
    const Stream<>& OnLateUpdate() const override { return Engine::Current().OnLateUpdate(); }
    const Stream<bool>& OnApplicationFocus() const override { return Engine::Current().OnFocus(); }
    const Stream<bool>& OnApplicationPause() const override { return _onApplicationPause; }
    const Stream<>& OnApplicationQuit() const override { return Engine::Current().OnQuit(); }
    const Stream<>& OnApplicationPauseEnter() const override { return _onPauseEnter; }
    const Stream<>& OnApplicationPauseExit() const override { return _onPauseExit; }

private:
    void NotifyUpdate();
    void NotifyPauseState(bool paused);

    ITimeUpdater& _timeUpdater;
    Subject<> _onUpdate;
    // Must stay declared above the two streams below: members are built in this order, and the
    // constructor makes both from this one.
    Subject<bool> _onApplicationPause;
    Stream<> _onPauseEnter;
    Stream<> _onPauseExit;
};

} // namespace Driftwood
