/*
 * Declares the presenter of a power-up button together with the factory that builds it. A caller
 * of the factory hands over the view, the disposer and the model, which differ from button to
 * button; the other constructor arguments are not part of the factory's signature.
 */
#pragma once

#include "foundation/time/ICountdownTimer.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class IAnimationProgressModel;
class ILevelModel;
class IPowerUpModel;
class IToasterMessageModel;
class ITutorialModelPool;
class PowerUpButtonPresenter;
class PowerUpButtonView;

using IPowerUpButtonControllerFactory =
    IFactory<PowerUpButtonPresenter, PowerUpButtonView&, IDisposer&, IPowerUpModel&>;

class PowerUpButtonPresenter final {
public:
    using Factory = CustomFactory<PowerUpButtonPresenter, IPowerUpButtonControllerFactory>;

    PowerUpButtonPresenter(PowerUpButtonView& view, IDisposer& disposer, IPowerUpModel& powerUpModel,
                           const ILevelModel& levelModel, IToasterMessageModel& toasterMessageModel,
                           const ITutorialModelPool& tutorialModelPool,
                           const IAnimationProgressModel& animationProgressModel,
                           ICountdownTimerFactory& countdownTimerFactory);
    // Virtual, so that its factory's container can find the whole object when it releases it.
    virtual ~PowerUpButtonPresenter() = default;

private:
    void OnPowerUpClicked();
    // Looks at the type and at the mode of the moment; it does not follow later changes.
    bool ShouldBounce() const;
    void SetUpBounceReminder(ICountdownTimerFactory& countdownTimerFactory, IDisposer& disposer);

    // Held by reference and not owned, like the collaborators below, so they must all outlive the
    // presenter.
    PowerUpButtonView& _view;
    IPowerUpModel& _powerUpModel;
    const ILevelModel& _levelModel;
    IToasterMessageModel& _toasterMessageModel;
    const ITutorialModelPool& _tutorialModelPool;
    const IAnimationProgressModel& _animationProgressModel;
    // Stays null unless SetUpBounceReminder has run.
    std::unique_ptr<ICountdownTimer> _bounceTimer;
};

} // namespace Driftwood
