/*
 * Declares the model of the discounted stretch, in which the timer gives the seconds left and the
 * flag tells listeners whether it is on. Initialize has to run before either reflects a stretch
 * from the savegame.
 */
#pragma once

#include "economy/energy/IDiscountedEnergyModel.h"
#include "foundation/time/ICountdownTimer.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IEnergyConfig;
class IEnergyPersistence;

class DiscountedEnergyModel final
    : public Implements<IDiscountedEnergyModel, ICheatDiscountedEnergyModel, IInitializable> {
public:
    DiscountedEnergyModel(IEnergyPersistence& persistence, const IEnergyConfig& config, IDisposer& disposer,
                          const ITimeProvider& timeProvider, ICountdownTimerFactory& timerFactory);

    void Initialize() override;

    void AddSeconds(int64_t seconds) override;
    const ReadOnlyProperty<bool>& IsActive() const override { return _isActive; }
    const ReadOnlyProperty<double>& SecondsLeft() const override { return _timer->SecondsLeft(); }

    bool DiscountedEnergyEnabled() const override { return _discountedEnergyEnabled; }
    // Only stores the switch; it neither starts a stretch nor touches IsActive.
    void SetDiscountedEnergyEnabled(bool enabled) override { _discountedEnergyEnabled = enabled; }

private:
    bool HasDiscountedEnergy() const;
    void StartTimer();

    IEnergyPersistence& _persistence;
    const IEnergyConfig& _config;
    IDisposer& _disposer;
    const ITimeProvider& _timeProvider;
    // SecondsLeft returns a reference that comes from this timer, so the timer has to stay the
    // same one for the model's whole life.
    std::unique_ptr<ICountdownTimer> _timer;
    ReactiveProperty<bool> _isActive;
    bool _discountedEnergyEnabled = false;
};

} // namespace Driftwood
