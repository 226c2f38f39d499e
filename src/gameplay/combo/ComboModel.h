/*
 * Holds the combo's state: the level and fill that observers watch, and the points behind them.
 * ComboTrigger() adds points and calls LevelUp() past the need, while the timer calls Drain();
 * both ways end in a new fill amount.
 */
#pragma once

#include "foundation/time/ICountdownTimer.h"
#include "gameplay/combo/IComboModel.h"

namespace Driftwood {

class IComboSystemConfig;
class ILevelModel;
class IPanelManagementService;
class IPowerUpAnimationProgressModel;

class ComboModel final : public Implements<IComboModel, IInitializable> {
public:
    ComboModel(const IComboSystemConfig& config, ICountdownTimerFactory& timers,
               const IPowerUpAnimationProgressModel& powerUpAnimations, const IPanelManagementService& panels,
               const ILevelModel& level, IDisposer& disposer)
        : _config(config),
          _powerUpAnimations(powerUpAnimations),
          _panels(panels),
          _level(level),
          _disposer(disposer),
          _timer(timers.Create(TimeType::Scaled, disposer)) {}

    void Initialize() override;

    const ReadOnlyProperty<int>& ComboCount() const override { return _comboLevel; }
    const ReadOnlyProperty<float>& FillAmount() const override { return _fillAmount; }
    int MaxCombo() const override { return _maxCombo; }
    void ComboTrigger() override;
    void CheatMatch() override { ComboTrigger(); }

private:
    int Need() const;
    void LevelUp();
    void Drain(float progress);

    const IComboSystemConfig& _config;
    const IPowerUpAnimationProgressModel& _powerUpAnimations;
    const IPanelManagementService& _panels;
    const ILevelModel& _level;
    IDisposer& _disposer;

    std::unique_ptr<ICountdownTimer> _timer;
    ReactiveProperty<int> _comboLevel{1};
    ReactiveProperty<float> _fillAmount;
    int _comboPoints = 0;
    // The count that Drain() scales down. ComboTrigger() must renew it before the timer restarts,
    // or the meter would drain from the old count.
    int _comboPointsAtTimerStart = 0;
    // Only LevelUp() writes it, so it outlasts the fall back to level 1.
    int _maxCombo = 1;
};

} // namespace Driftwood
