/*
 * Ties one power-up model to one button view. Amount, mode and the animation trigger flow from the
 * model to the view through subscriptions made in the constructor, while clicks flow back to the
 * model through two checks. For a bomb that is already unlocked at construction, a countdown also
 * makes the button bounce after a spell without turns or power-up use.
 */
#include "gameplay/powerups/PowerUpButtonPresenter.h"

#include "foundation/toaster/IToasterMessageModel.h"
#include "gameplay/level/ILevelModel.h"
#include "gameplay/powerups/IPowerUpModel.h"
#include "gameplay/powerups/PowerUpButtonView.h"
#include "levelflow/text/Formatter.h"
#include "presentation/progress/IAnimationProgressModel.h"
#include "tutorials/steps/ITutorialModelPool.h"

namespace Driftwood {
namespace {

constexpr double KIdleSecondsPerBounce = 5;

} // namespace

PowerUpButtonPresenter::PowerUpButtonPresenter(PowerUpButtonView& view, IDisposer& disposer,
                                               IPowerUpModel& powerUpModel, const ILevelModel& levelModel,
                                               IToasterMessageModel& toasterMessageModel,
                                               const ITutorialModelPool& tutorialModelPool,
                                               const IAnimationProgressModel& animationProgressModel,
                                               ICountdownTimerFactory& countdownTimerFactory)
    : _view(view),
      _powerUpModel(powerUpModel),
      _levelModel(levelModel),
      _toasterMessageModel(toasterMessageModel),
      _tutorialModelPool(tutorialModelPool),
      _animationProgressModel(animationProgressModel) {
    // The subscriptions capture this presenter, so it has to live until the disposer ends them.
    powerUpModel.Amount().Subscribe(disposer, [this](int amount) { _view.SetAmount(std::to_string(amount)); });
    powerUpModel.Mode().Subscribe(disposer, [this](PowerUpMode mode) { _view.SetMode(mode); });
    view.Button().OnButtonClicked().Subscribe(disposer, [this] { OnPowerUpClicked(); });
    powerUpModel.OnAnimationStartTrigger().Subscribe(disposer, [this] { _view.PlayAnimation().Forget(); });
    // The price is written once and is not subscribed to, unlike the amount and the mode.
    view.SetPrice(Formatter::Coins(powerUpModel.Price().Amount, true, true));
    // The mode is read just once here. For other buttons _bounceTimer stays null.
    if (ShouldBounce()) SetUpBounceReminder(countdownTimerFactory, disposer);
}

void PowerUpButtonPresenter::OnPowerUpClicked() {
    // A refusal by the model is explained with a toast, whereas a click during a running animation
    // is dropped silently by the next check.
    if (!_powerUpModel.CanExecute().Value()) return _toasterMessageModel.Show("Nothing we can do here now :)", 1.5f);
    if (_animationProgressModel.IsAtRest()) _powerUpModel.Execute();
}

bool PowerUpButtonPresenter::ShouldBounce() const {
    const PowerUpMode mode = _powerUpModel.Mode().Value();
    const bool isUnlocked = mode != PowerUpMode::Undiscovered && mode != PowerUpMode::ForceDisabled;
    return _powerUpModel.Type() == PowerUpType::Bomb && isUnlocked;
}

void PowerUpButtonPresenter::SetUpBounceReminder(ICountdownTimerFactory& countdownTimerFactory, IDisposer& disposer) {
    _bounceTimer = countdownTimerFactory.Create(TimeType::Scaled, disposer);
    // The lambda holds only this presenter, so its copies in the subscriptions stay valid after
    // this method returns.
    const auto restart = [this] { _bounceTimer->StartFromNow(KIdleSecondsPerBounce); };
    _bounceTimer->OnExpire().Subscribe(disposer, [this, restart] {
        // An expiry without a bounce still restarts the countdown: with 0 turns taken it just
        // checks again 5 seconds later.
        if (!_tutorialModelPool.ActiveTutorial().Value() && _levelModel.TurnsTaken().Value() >= 1)
            _view.AnimateBounce();
        restart();
    });
    // A turn or a used power-up puts the full 5 seconds back, so a turn taken 4 seconds in moves
    // the next expiry to second 9.
    _levelModel.OnPowerUpUsed().Subscribe(disposer, restart);
    _levelModel.TurnsTaken().Subscribe(disposer, restart);
}

} // namespace Driftwood
