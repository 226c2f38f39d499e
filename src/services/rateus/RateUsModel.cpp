/*
 * Drives the rating request from two persisted flags, one for the panel and one for the store's
 * review. The first call of ShowRateUsPanel() opens the panel, gives the gift and waits until the
 * presenter reports it closed. A later call goes straight to the store's review, whose flag then
 * makes ShouldShow() false.
 */
#include "services/rateus/RateUsModel.h"

#include "economy/rewards/IParticlesService.h"
#include "foundation/panels/IPanelManagementService.h"
#include "gameplay/powerups/IPowerUpsConfig.h"
#include "gameplay/powerups/IPowerUpsPersistence.h"
#include "levelflow/flags/IFlagsPersistence.h"
#include "levelflow/progress/IProgressPersistence.h"
#include "platform/tasks/Waits.h"
#include "services/rateus/IInAppReviewService.h"
#include "services/rateus/RateUsPanelView.h"

namespace Driftwood {

RateUsModel::RateUsModel(IInAppReviewService& inAppReviewService, IFlagsPersistence& flags,
                         const IProgressPersistence& progress, IPowerUpsPersistence& powerUps,
                         const IPowerUpsConfig& powerUpsConfig, IPanelManagementService& panels,
                         IParticlesService& particles)
    : _inAppReviewService(inAppReviewService),
      _flags(flags),
      _progress(progress),
      _powerUps(powerUps),
      _powerUpsConfig(powerUpsConfig),
      _panels(panels),
      _particles(particles) {}

bool RateUsModel::ShouldShow() const {
    // The level bound is inclusive: level 13 is too early, level 14 is enough.
    return !RateUsReviewTriggered() && _progress.CurrentLevel() >= KRateUsLevel;
}

bool RateUsModel::RateUsReviewTriggered() const {
    return _flags.RateUsReviewTriggered();
}

Task<> RateUsModel::TryNativeAppReview() {
    // Set before the await, so ShouldShow() is already false while the review is running.
    _flags.SetRateUsReviewTriggered(true);
    co_await _inAppReviewService.TryRequestReview();
}

Task<> RateUsModel::ShowRateUsPanel() {
    if (_flags.RateUsTriggered()) {
        co_await TryNativeAppReview();
    } else {
        // The panel has to open before the particles start, because its presenter registers the
        // button they fly to.
        _panels.Open<RateUsPanelView>();
        TriggerParticles();
        _powerUps.AddPowerUps(PowerUpType::Bomb, KGiveAwayAmount);
        // Set before the wait, so leaving the game with the panel open doesn't earn a second gift
        // next time.
        _flags.SetRateUsTriggered(true);
        co_await WaitUntil([this] { return _rateUsComplete; });
    }
    _rateUsComplete = true;
}

void RateUsModel::TriggerParticles() {
    // This is for the animation; ShowRateUsPanel() grants the power-up itself. The payout list
    // must not be empty, as front() doesn't check.
    const ItemDto gift = _powerUpsConfig.PowerUps().At(PowerUpType::Bomb).DefaultPayout.front();
    _particles.AnimateRewardsReceived({{.Item = gift, .TargetLocationType = TargetLocationType::Special}}).Forget();
}

} // namespace Driftwood
