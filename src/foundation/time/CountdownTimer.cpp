/*
 * Counts elapsed time up to a duration with each time update, and publishes seconds left, progress
 * and expiry on the way.
 */
#include "foundation/time/CountdownTimer.h"

namespace Driftwood {

CountdownTimer::CountdownTimer(TimeType timeType, ITimeProvider& timeProvider, IDisposer& disposer)
    : _lifetime(disposer) {
    _secondsLeft.AddTo(_lifetime);
    _timerProgress.AddTo(_lifetime);
    _isRunning.AddTo(_lifetime);
    _onTimerExpired.AddTo(_lifetime);
    timeProvider.OnUpdate().Subscribe(_lifetime, [this, timeType](const TimeData& time) {
        if (_isRunning.Value() && !_isPaused) Advance(time.GetDeltaTime(timeType));
    });
}

void CountdownTimer::StartFromNow(double seconds) {
    _elapsedSeconds = 0;
    _durationInSeconds = seconds;
    _isRunning.SetValue(true);
    // Publishes the new start values at once; a duration of 0 expires right here.
    Advance(0);
}

void CountdownTimer::Cancel() {
    _isRunning.SetValue(false);
    _durationInSeconds = _elapsedSeconds = 0;
    UpdateProgress();
}

void CountdownTimer::Advance(float delta) {
    _elapsedSeconds += delta;
    if (_elapsedSeconds < _durationInSeconds) return UpdateProgress();
    _elapsedSeconds = _durationInSeconds;
    UpdateProgress();
    // Stopped before expiry is published, so a subscriber may call StartFromNow from its handler;
    // the other way round, this line would stop the new run.
    _isRunning.SetValue(false);
    _onTimerExpired.Publish();
}

void CountdownTimer::UpdateProgress() {
    _secondsLeft.SetValue(_durationInSeconds - _elapsedSeconds);
    // After Cancel the duration is 0, and dividing by it would give NaN.
    _timerProgress.SetValue(_durationInSeconds == 0 ? 0 : static_cast<float>(_elapsedSeconds / _durationInSeconds));
}

} // namespace Driftwood
