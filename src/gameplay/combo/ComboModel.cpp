/*
 * Turns matches into points, and points into a level and a fill share, while a countdown drains
 * them away. A match adds points, may raise the level and restarts the timer, whose progress then
 * shrinks the points. Initialize() has to run first, as the timer's streams are wired there.
 */
#include "gameplay/combo/ComboModel.h"

#include "foundation/panels/IPanelManagementService.h"
#include "gameplay/combo/IComboSystemConfig.h"
#include "gameplay/level/ILevelModel.h"
#include "levelflow/progress/LevelCompleteDto.h"
#include "presentation/progress/IAnimationProgressModel.h"

namespace Driftwood {

void ComboModel::Initialize() {
    _timer->TimerProgress().Subscribe(_disposer, [this](float progress) { Drain(progress); });
    _timer->OnExpire().Subscribe(_disposer, [this] { _comboLevel.SetValue(1); });

    _powerUpAnimations.AnyAnimationInProgress()
        .CombineLatest(_panels.AnyPanelsOpen(), std::logical_or<>{})
        .Subscribe(_disposer, [this](bool paused) { _timer->SetIsPaused(paused); });
    _level.OnLevelWin().Subscribe(_disposer, [this] { _timer->SetIsPaused(true); });
}

void ComboModel::ComboTrigger() {
    _comboPoints += _config.GetPointsForLevel(_comboLevel.Value());
    if (_comboPoints > Need()) LevelUp();

    _comboPointsAtTimerStart = _comboPoints;
    // A timer that is at its start already publishes nothing when it is restarted.
    Drain(0);
    _timer->StartFromNow(_config.GetTimeLimitForLevel(_comboLevel.Value()));
}

int ComboModel::Need() const {
    return _config.GetInternalNeedForLevel(_comboLevel.Value());
}

void ComboModel::LevelUp() {
    _comboLevel.SetValue(std::min(_comboLevel.Value() + 1, _config.MaxCombo()));
    _maxCombo = std::max(_maxCombo, _comboLevel.Value());
    // The new level starts with a full meter. At the top level the number stays, and the points
    // are capped at its need.
    _comboPoints = Need();
}

void ComboModel::Drain(float progress) {
    // Scales the count noted at the start, not the last one, so that ticks don't compound: 10
    // points at progress 0.25 give 7.5, cut to 7.
    _comboPoints = static_cast<int>((1 - progress) * static_cast<float>(_comboPointsAtTimerStart));
    _fillAmount.SetValue(static_cast<float>(_comboPoints) / static_cast<float>(Need()));
}

} // namespace Driftwood
