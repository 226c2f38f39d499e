/*
 * Runs the one-day window of a progression offer. Setup resumes a window that is in progress and
 * then listens for completed levels; when IsDue holds, StartTimer records the start, begins the
 * countdown and queues the panel. Expiry disables the offer and records it as finished. The
 * persistence holds the state and start time, from which the enabled flag and the timer are
 * rebuilt.
 */
#include "economy/shop/ProgressionOfferModel.h"

#include "economy/iap/IProgressionOfferPersistence.h"
#include "economy/shop/IIapOfferUnlockModel.h"
#include "foundation/panels/IPanelManagementService.h"
#include "foundation/savegame/IapSavegame.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "levelflow/progress/ILevelProgressModel.h"
#include "meta/actions/ISagaMapAnimationsService.h"

namespace Driftwood {

class ProgressionOfferPanelView;

ProgressionOfferModel::ProgressionOfferModel(const ProgressionOfferDefinitionData& definition, IDisposer& disposer,
                                             const IIapOfferUnlockModel& offerUnlockModel,
                                             IProgressionOfferPersistence& persistence,
                                             const ITimeProvider& timeProvider, ILevelProgressModel& levelProgressModel,
                                             IPowerUpsPersistence& powerUpsPersistence,
                                             ISagaMapAnimationsService& sagaMapAnimationsService,
                                             IPanelManagementService& panelManagementService,
                                             ICountdownTimerFactory& timerFactory)
    : IapPackageModel(definition, disposer, offerUnlockModel.AreOffersUnlocked()),
      _persistence(persistence),
      _timeProvider(timeProvider),
      _levelProgressModel(levelProgressModel),
      _powerUpsPersistence(powerUpsPersistence),
      _sagaMapAnimationsService(sagaMapAnimationsService),
      _panelManagementService(panelManagementService),
      _timer(timerFactory.Create(TimeType::Real, disposer)) {
    // Subscribed in the constructor because Setup may already start the timer, and the handler
    // must be in place by then.
    _timer->OnExpire().Subscribe(disposer, [this] { OnTimerExpired(); });
}

void ProgressionOfferModel::Setup() {
    // Calls ContinueTimer and not StartTimer, which would record a new start and queue the panel
    // again.
    if (_persistence.GetState(Definition().Id) == ProgressionOfferState::InProgress) ContinueTimer();
    _levelProgressModel.OnLevelComplete().Subscribe(_disposer, [this] {
        if (IsDue()) StartTimer();
    });
}

bool ProgressionOfferModel::IsDue() const {
    // Only an undiscovered offer passes, so one that is running or finished does not start again
    // at a later level.
    if (_persistence.GetState(Definition().Id) != ProgressionOfferState::Undiscovered) return false;
    // One empty stock is enough: Revert at 0 with Bomb at 5 counts as run out. An empty match bar
    // extension alone does not.
    const auto hasRunOut = [](const auto& stock) {
        return stock.first != PowerUpType::MatchBarExtension && stock.second.Value() == 0;
    };
    return UnlockConditionReached().Value() && std::ranges::any_of(_powerUpsPersistence.InventoryAmount(), hasRunOut);
}

void ProgressionOfferModel::StartTimer() {
    // Must come before ContinueTimer, which works out the end from the recorded start time.
    _persistence.StartFromNow(Definition().Id);
    ContinueTimer();
    _sagaMapAnimationsService.PostAnimationActionQueue().Enqueue(_disposer, [this] {
        _panelManagementService.Open<ProgressionOfferPanelView>();
        return Task<>{};
    });
}

void ProgressionOfferModel::ContinueTimer() {
    // Set before the timer starts, so that if it were to expire at once, OnTimerExpired would
    // still have the last word.
    _enabled.SetValue(true);
    // Counts from the recorded start and not from now: an offer that began 20 hours ago has 24 -
    // 20 = 4 hours left, which is 14400 seconds.
    const DateTime end = _persistence.GetStartTime(Definition().Id) + Duration();
    _timer->StartFromNow((end - _timeProvider.UtcNow()).TotalSeconds());
}

void ProgressionOfferModel::OnTimerExpired() {
    _enabled.SetValue(false);
    _persistence.SetFinished(Definition().Id);
}

} // namespace Driftwood
