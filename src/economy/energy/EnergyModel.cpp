/*
 * Takes lives away when they are spent and gives them back as time passes. The lasting state is
 * the amount and the start of the running period, both in the persistence; the timer is only
 * derived from them. OnRefillTimerReached grants what the passed periods are worth, then
 * StartPeriodAt stores the new start and sets the timer again.
 */
#include "economy/energy/EnergyModel.h"

#include "economy/energy/IDiscountedEnergyModel.h"
#include "foundation/logging/ILogger.h"
#include "gameplay/level/ILevelEditorTestService.h"
#include "levelflow/hud/IHudEnergyModel.h"
#include "platform/core/Saturating.h"

namespace Driftwood {

EnergyModel::EnergyModel(IEnergyPersistence& persistence, const IDiscountedEnergyModel& discountedEnergyModel,
                         const ITimeProvider& timeProvider, const IEnergyConfig& config, IDisposer& disposer,
                         ILogger& logger, IHudEnergyModel& hudEnergyModel, ICountdownTimerFactory& timerFactory,
                         const ILevelEditorTestService& testService)
    : _persistence(persistence),
      _discountedEnergyModel(discountedEnergyModel),
      _timeProvider(timeProvider),
      _config(config),
      _disposer(disposer),
      _logger(logger),
      _hudEnergyModel(hudEnergyModel),
      _timer(timerFactory.Create(TimeType::Real, disposer)),
      _testModeEnabled(testService.TestModeEnabled()) {}

void EnergyModel::Initialize() {
    _timer->OnExpire().Subscribe(_disposer, [this] { OnRefillTimerReached(); });
    // A clock that is set back restarts the period; the countdown alone would stall for as long as the clock lost.
    _timeProvider.OnUpdate().Subscribe(_disposer, [this](const TimeData& time) {
        if (!GetEnergyFull() && _persistence.RefillStartedUtc() > time.UtcNow) OnRefillTimerReached();
    });
    // Catches up on the periods that ended while the game was closed, and starts the countdown for
    // the current one. A full meter needs neither.
    if (!GetEnergyFull()) OnRefillTimerReached();
}

TransactionData EnergyModel::GetLevelPaymentTransactionData() const {
    return TransactionData::LevelStart(LevelStartCost());
}

const std::vector<ItemDto>& EnergyModel::LevelStartCost() const {
    return _discountedEnergyModel.IsActive().Value() ? _config.OneLevelPaymentDiscounted() : _config.OneLevelPayment();
}

void EnergyModel::RemoveEnergy(int amount) {
    if (_testModeEnabled) return;
    // One at a time, so that each missing life is logged: with 1 life left, removing 3 takes one
    // and logs two errors.
    for (int i = 0; i < amount; ++i) RemoveOneLife();
}

void EnergyModel::AddEnergy(int amount) {
    _persistence.CurrentAmount().SetValue(SaturatingAdd(Amount(), amount));
    // Below the maximum the running period simply goes on, so a granted life costs no progress
    // towards the next refill.
    if (GetEnergyFull()) _timer->Cancel();
}

double EnergyModel::GetSecondsLeftToFullRefill() const {
    // Without this a full meter would go on to count -1 further periods.
    if (GetEnergyFull()) return 0;
    return SecondsLeftToRefill().Value() + static_cast<double>(MissingLives() - 1) * Period().TotalSeconds();
}

void EnergyModel::FiveSecondsToRefill() {
    // Puts the start back by a period and five seconds, so that OnRefillTimerReached counts one
    // refill and keeps the five seconds as progress in the next period.
    StartPeriodAt(_timeProvider.UtcNow() - Period() - TimeSpan::FromSeconds(5));
}

void EnergyModel::RemovedAllLife() {
    _persistence.CurrentAmount().SetValue(0);
    // Begins a whole new period even if one was running, unlike the loss of a single life.
    StartPeriodAt(_timeProvider.UtcNow());
    _hudEnergyModel.Update();
}

void EnergyModel::RemoveOneLife() {
    if (Amount() < 1) return _logger.Error("Trying to deduct lives when no more available");
    const bool wasFull = GetEnergyFull();
    _persistence.CurrentAmount().SetValue(Amount() - 1);
    // Only a meter that was full gets a new start; otherwise each lost life would throw away the
    // progress of the running period. Going from 8 to 7 of 5 still leaves it full, and
    // StartPeriodAt then keeps the timer off.
    if (wasFull) StartPeriodAt(_timeProvider.UtcNow());
}

void EnergyModel::OnRefillTimerReached() {
    const DateTime now = _timeProvider.UtcNow();
    // A start that lies in the future is pulled back to now, which gives no refill and a whole new
    // period.
    const DateTime start = std::min(_persistence.RefillStartedUtc(), now);
    const int64_t refills = (now - start).Ticks / Period().Ticks;
    if (refills >= 1) {
        // Bought lives may have passed the maximum since this period began; a refill never takes them back.
        const int64_t lives = std::min(MissingLives(), refills * _config.EnergyAmountPerRefill());
        // The lives added never exceed the missing ones, so the sum fits an int: at 4 of 5, three
        // refills of one life add just 1.
        _persistence.CurrentAmount().SetValue(static_cast<int>(Amount() + lives));
        _hudEnergyModel.Update();
    }
    // Moves on by whole periods only, so the rest isn't lost. With 30-minute periods and a start
    // 70 minutes ago, two refills are granted and the new start is 10 minutes ago.
    StartPeriodAt(start + TimeSpan{refills * Period().Ticks});
}

// Change the amount before calling this, because the check for a full meter decides whether the
// timer runs. A start 10 minutes ago in a 30-minute period leaves 20 minutes on the countdown.
void EnergyModel::StartPeriodAt(DateTime start) {
    _persistence.SetRefillStartedUtc(start);
    if (GetEnergyFull()) return _timer->Cancel();
    // Not from the period's end, which stops at the last date and would make the countdown expire for ever.
    _timer->StartFromNow((Period() + (start - _timeProvider.UtcNow())).TotalSeconds());
}

} // namespace Driftwood
