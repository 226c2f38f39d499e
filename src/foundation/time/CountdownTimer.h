/*
 * Declares a countdown driven by the time provider's updates, and the factory that makes one.
 * StartFromNow begins a run, Advance moves it on and UpdateProgress passes the state to the
 * observable properties. A pause holds back the updates but keeps the run, so IsRunning stays
 * true. The lifetime is the last member and so destroyed first, which ends the subscriptions
 * before the fields they use are gone.
 */
#pragma once

#include "foundation/time/ICountdownTimer.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class CountdownTimer final : public ICountdownTimer {
public:
    CountdownTimer(TimeType timeType, ITimeProvider& timeProvider, IDisposer& disposer);

    const ReadOnlyProperty<double>& SecondsLeft() const override { return _secondsLeft; }
    const ReadOnlyProperty<float>& TimerProgress() const override { return _timerProgress; }
    const ReadOnlyProperty<bool>& IsRunning() const override { return _isRunning; }
    const Stream<>& OnExpire() const override { return _onTimerExpired; }
    bool IsPaused() const override { return _isPaused; }
    // StartFromNow leaves the pause as it is, so a timer paused before it stays at its full time.
    void SetIsPaused(bool paused) override { _isPaused = paused; }
    void StartFromNow(double seconds) override;
    void Cancel() override;

private:
    void Advance(float delta);
    void UpdateProgress();

    ReactiveProperty<double> _secondsLeft;
    ReactiveProperty<float> _timerProgress;
    ReactiveProperty<bool> _isRunning;
    Subject<> _onTimerExpired;
    bool _isPaused = false;
    double _durationInSeconds = 0;
    double _elapsedSeconds = 0;
    /// Ends with the owner's disposer, or with the timer if that goes first.
    TransientDisposer _lifetime;
};

class CountdownTimerFactory final : public Implements<ICountdownTimerFactory> {
public:
    explicit CountdownTimerFactory(ITimeProvider& timeProvider) : _timeProvider(timeProvider) {}

    std::unique_ptr<ICountdownTimer> Create(TimeType timeType, IDisposer& disposer) override {
        return std::make_unique<CountdownTimer>(timeType, _timeProvider, disposer);
    }

private:
    ITimeProvider& _timeProvider;
};

} // namespace Driftwood
