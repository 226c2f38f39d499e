/*
 * Declares an offer that is enabled for a limited window and can be bought once. It replaces the
 * base's always-true Enabled with its own flag and uses the base's Setup hook to connect
 * persistence, level progress and the timer. A level win starts the window only if IsDue agrees,
 * while the cheat interface goes straight to StartTimer.
 */
#pragma once

#include "economy/shop/IapPackageModel.h"
#include "foundation/time/ICountdownTimer.h"
#include "platform/di/CustomFactory.h"

namespace Driftwood {

class IIapOfferUnlockModel;
class ILevelProgressModel;
class IPanelManagementService;
class IPowerUpsPersistence;
class IProgressionOfferPersistence;
class ISagaMapAnimationsService;

class ProgressionOfferModel final : public IapPackageModel<IProgressionOfferModel, ProgressionOfferDefinitionData>,
                                    public ICheatProgressionOfferModel {
public:
    using Factory = CustomFactory<ProgressionOfferModel, IProgressionOfferModelFactory>;

    ProgressionOfferModel(const ProgressionOfferDefinitionData& definition, IDisposer& disposer,
                          const IIapOfferUnlockModel& offerUnlockModel, IProgressionOfferPersistence& persistence,
                          const ITimeProvider& timeProvider, ILevelProgressModel& levelProgressModel,
                          IPowerUpsPersistence& powerUpsPersistence,
                          ISagaMapAnimationsService& sagaMapAnimationsService,
                          IPanelManagementService& panelManagementService, ICountdownTimerFactory& timerFactory);

    int Priority() const override { return Definition().Priority; }
    // Whatever the definition's product type, a purchase ends availability even while the window
    // is still open.
    bool IsRepurchasable() const override { return false; }
    const ReadOnlyProperty<bool>& Enabled() const override { return _enabled; }
    // Only the start of a window is recorded, so changing this length also moves the end of
    // windows that are already running.
    TimeSpan Duration() const override { return TimeSpan::FromDays(1); }
    const ReadOnlyProperty<double>& SecondsLeft() const override { return _timer->SecondsLeft(); }

    // Skips IsDue, and with it the state, unlock and stock checks. The base still applies the
    // unlock condition and the purchase state, so the offer can be enabled and yet not be
    // available.
    void StartOffer() override { StartTimer(); }

private:
    void Setup() override;
    bool IsDue() const;
    void StartTimer();
    void ContinueTimer();
    void OnTimerExpired();

    IProgressionOfferPersistence& _persistence;
    const ITimeProvider& _timeProvider;
    ILevelProgressModel& _levelProgressModel;
    IPowerUpsPersistence& _powerUpsPersistence;
    ISagaMapAnimationsService& _sagaMapAnimationsService;
    IPanelManagementService& _panelManagementService;
    std::unique_ptr<ICountdownTimer> _timer;
    // The base combines this property before it calls Setup, so a window resumed there reaches
    // availability as a change.
    ReactiveProperty<bool> _enabled;
};

} // namespace Driftwood
