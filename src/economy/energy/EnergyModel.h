/*
 * Declares the lives meter. Amount and period start are in the persistence, limits and prices in
 * the config, and the discount model decides which price applies. Initialize has to run before
 * time gives any lives back, since it connects the timer and the clock to the refill.
 */
#pragma once

#include "economy/energy/IEnergyConfig.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/energy/IEnergyPersistence.h"
#include "foundation/time/ICountdownTimer.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IDiscountedEnergyModel;
class IHudEnergyModel;
class ILevelEditorTestService;
class ILogger;

class EnergyModel final : public Implements<IEnergyModel, ICheatEnergyModel, IInitializable> {
public:
    EnergyModel(IEnergyPersistence& persistence, const IDiscountedEnergyModel& discountedEnergyModel,
                const ITimeProvider& timeProvider, const IEnergyConfig& config, IDisposer& disposer, ILogger& logger,
                IHudEnergyModel& hudEnergyModel, ICountdownTimerFactory& timerFactory,
                const ILevelEditorTestService& testService);

    void Initialize() override;

    const ReadOnlyProperty<double>& SecondsLeftToRefill() const override { return _timer->SecondsLeft(); }
    const ReadOnlyProperty<int>& CurrentAmount() const override { return _persistence.CurrentAmount(); }
    int MaxEnergy() const override { return _config.MaxEnergy(); }
    // Depends on the current price as well as the lives: 1 life is too few for a price of 2, but
    // enough for a discounted price of 1.
    bool HasEnergy() const override { return _testModeEnabled || Amount() >= LevelEnergyCost().Amount; }
    TransactionData GetLevelPaymentTransactionData() const override;
    const ItemDto& LevelEnergyCost() const override { return LevelStartCost().front(); }
    const std::vector<ItemDto>& LevelStartCost() const override;
    void RemoveEnergy(int amount) override;
    void AddEnergy(int amount) override;
    // Lives above the maximum count as full too, so no period runs until they are used up.
    bool GetEnergyFull() const override { return Amount() >= MaxEnergy(); }
    double GetSecondsLeftToFullRefill() const override;

    void FiveSecondsToRefill() override;
    void RemovedAllLife() override;

private:
    int Amount() const { return CurrentAmount().Value(); }
    // Widened to 64 bits before the subtraction, so a far negative amount can't overflow it. The
    // lower limit of 0 means that 8 lives of 5 miss none.
    int64_t MissingLives() const { return std::max<int64_t>(0, int64_t{MaxEnergy()} - Amount()); }
    TimeSpan Period() const { return TimeSpan::FromMinutes(_config.RefillTimeInMinutes()); }
    void RemoveOneLife();
    // Also called by Initialize and after the clock is set back, so it has to cope with no period
    // having passed.
    void OnRefillTimerReached();
    void StartPeriodAt(DateTime start);

    IEnergyPersistence& _persistence;
    const IDiscountedEnergyModel& _discountedEnergyModel;
    const ITimeProvider& _timeProvider;
    const IEnergyConfig& _config;
    IDisposer& _disposer;
    ILogger& _logger;
    IHudEnergyModel& _hudEnergyModel;
    std::unique_ptr<ICountdownTimer> _timer;
    // Read once in the constructor; a later change of the test mode doesn't reach this model.
    bool _testModeEnabled;
};

} // namespace Driftwood
