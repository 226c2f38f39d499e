/*
 * Passes the engine's update and pause events on to subscribers, after the time updater has had
 * them.
 */
#include "foundation/time/Dispatcher.h"

#include "foundation/reactive/ReactiveExtensions.h"

namespace Driftwood {

Dispatcher::Dispatcher(ITimeUpdater& timeUpdater, IDisposer& disposer)
    : _timeUpdater(timeUpdater),
      _onPauseEnter(ReactiveExtensions::IfTrue(_onApplicationPause).AsUnit()),
      _onPauseExit(ReactiveExtensions::IfFalse(_onApplicationPause).AsUnit()) {
    Engine::Current().OnUpdate().Subscribe(disposer, [this] { NotifyUpdate(); });
    Engine::Current().OnPause().Subscribe(disposer, [this](bool paused) { NotifyPauseState(paused); });
}

void Dispatcher::NotifyUpdate() {
    // Time moves first, so subscribers to this update already see the new frame's time.
    _timeUpdater.Update();
    _onUpdate.Publish();
}

void Dispatcher::NotifyPauseState(bool paused) {
    _timeUpdater.OnApplicationPause(paused);
    _onApplicationPause.Publish(paused);
}

} // namespace Driftwood
