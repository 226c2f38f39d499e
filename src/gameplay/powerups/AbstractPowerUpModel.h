#pragma once

#include "economy/ads/AdPlacement.h"
#include "gameplay/powerups/IPowerUpModel.h"
#include "platform/di/Container.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

class IAdService;
class IAnimationService;
class ICurrenciesPersistence;
class IGameBoardModel;
class ILevelModel;
class IMatchBarModel;
class IPanelManagementService;
class IPowerUpsConfig;
class IPowerUpsControl;
class IPowerUpsPersistence;
class IToasterMessageModel;
class ITransactionProcessor;
class ITutorialModelPool;
class ITutorialPersistence;
struct PowerUpConfig;

/// What all power-ups work with. It is bound once, so that their own constructors stay short.
struct PowerUpCollaborators {
    IMatchBarModel& MatchBarModel;
    IGameBoardModel& GameBoardModel;
    IAnimationService& AnimationService;
    ILevelModel& LevelModel;
    IDisposer& Disposer;
    const IPowerUpsConfig& Config;
    IPowerUpsPersistence& Inventory;
    IPowerUpsControl& Control;
    const ITutorialPersistence& TutorialPersistence;
    const Lazy<ITutorialModelPool>& TutorialModelPool;
    IAdService& AdService;
    ITransactionProcessor& TransactionProcessor;
    const ICurrenciesPersistence& Currencies;
    const IItemCatalog& ItemCatalog;
    IToasterMessageModel& Toaster;
    IPanelManagementService& Panels;
};

/// Decides a power-up's mode, buys it when its stock is empty, and books its use. A subclass supplies the effect.
class AbstractPowerUpModel : public Implements<IPowerUpModel, IInitializable>, public TaskOwner {
public:
    AbstractPowerUpModel(PowerUpType type, AdPlacement placement, const PowerUpCollaborators& collaborators);

    void Initialize() override;

    const ReadOnlyProperty<int>& Amount() const override;
    void Execute() override;
    PowerUpType Type() const override { return _type; }
    const ReadOnlyProperty<PowerUpMode>& Mode() const override { return _mode; }
    const ReadOnlyProperty<bool>& CanExecute() const override { return _canExecute; }
    const ItemDto& Price() const override;
    const Stream<>& OnAnimationStartTrigger() const override { return _animationStartSubject; }

protected:
    /// Starts the effect and doesn't wait for it.
    virtual void PowerUp() = 0;
    /// Keeps `_canExecute` up to date from now on.
    virtual void InitializePowerUpSubscriptions() = 0;

    /// Starts the button's animation, and ends inside the call that gives its signal.
    Task<> AnimateButtonUntilSignal();

    const PowerUpCollaborators& _with;
    ReactiveProperty<bool> _canExecute;

private:
    PowerUpMode AdjustPowerUpMode(int amount, bool enabled) const;
    void BuyWithCoins();
    Task<> BuyWithVideo();
    void PowerUpInternal();

    PowerUpType _type;
    AdPlacement _placement;
    const PowerUpConfig& _config;
    ReactiveProperty<PowerUpMode> _mode{PowerUpMode::ForceDisabled};
    Subject<> _animationStartSubject;
    /// As they were when the level began.
    bool _isTutorialLevel = false;
    bool _isTutorialComplete = false;
};

} // namespace Driftwood
