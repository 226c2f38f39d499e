/*
 * Runs a stretch of discounted level starts. The persistence holds its end as a UTC time, and the
 * timer and the active flag are worked out from that, so a stretch goes on counting while the game
 * is closed.
 */
#include "economy/energy/DiscountedEnergyModel.h"

#include "economy/energy/IEnergyConfig.h"
#include "economy/energy/IEnergyPersistence.h"

namespace Driftwood {

DiscountedEnergyModel::DiscountedEnergyModel(IEnergyPersistence& persistence, const IEnergyConfig& config,
                                             IDisposer& disposer, const ITimeProvider& timeProvider,
                                             ICountdownTimerFactory& timerFactory)
    : _persistence(persistence),
      _config(config),
      _disposer(disposer),
      _timeProvider(timeProvider),
      _timer(timerFactory.Create(TimeType::Real, disposer)) {}

void DiscountedEnergyModel::Initialize() {
    if (HasDiscountedEnergy()) StartTimer();
    _timer->OnExpire().Subscribe(_disposer, [this] { _isActive.SetValue(false); });
}

void DiscountedEnergyModel::AddSeconds(int64_t seconds) {
    // Lives above the maximum were bought, and stay.
    ReactiveProperty<int>& lives = _persistence.CurrentAmount();
    // With a maximum of 5, 3 lives become 5 and 8 stay 8.
    lives.SetValue(std::max(lives.Value(), _config.MaxEnergy()));

    // A running stretch is extended: 600 seconds added to 10 minutes left make 20 minutes. A
    // finished one counts from now, not from its old end.
    const DateTime from = std::max(_persistence.DiscountedEnergyFinishUtc(), _timeProvider.UtcNow());
    _persistence.SetDiscountedEnergyFinishUtc(from + TimeSpan::FromSeconds(static_cast<double>(seconds)));
    StartTimer();
}

bool DiscountedEnergyModel::HasDiscountedEnergy() const {
    return _timeProvider.UtcNow() < _persistence.DiscountedEnergyFinishUtc();
}

void DiscountedEnergyModel::StartTimer() {
    _timer->StartFromNow((_persistence.DiscountedEnergyFinishUtc() - _timeProvider.UtcNow()).TotalSeconds());
    // Compared with the clock again, so a stretch that is already over doesn't switch the flag on.
    _isActive.SetValue(HasDiscountedEnergy());
}

} // namespace Driftwood
