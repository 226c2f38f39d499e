/*
 * Holds the rules for when to ask for a rating and the state of the asking. What has already been
 * asked lives in the persisted flags, while the open panel is tracked in memory. The model opens
 * the panel by its view type, and the panel's presenter answers through the interface.
 */
#pragma once

#include "platform/di/Implements.h"
#include "services/rateus/IRateUsModel.h"

namespace Driftwood {

class IFlagsPersistence;
class IInAppReviewService;
class IPanelManagementService;
class IParticlesService;
class IPowerUpsConfig;
class IPowerUpsPersistence;
class IProgressPersistence;

class RateUsModel final : public Implements<IRateUsModel>, public TaskOwner {
public:
    // The first level at which the player may be asked.
    static constexpr int KRateUsLevel = 14;
    // Bombs given when the panel opens, whatever the player then answers.
    static constexpr int KGiveAwayAmount = 1;

    RateUsModel(IInAppReviewService& inAppReviewService, IFlagsPersistence& flags, const IProgressPersistence& progress,
                IPowerUpsPersistence& powerUps, const IPowerUpsConfig& powerUpsConfig, IPanelManagementService& panels,
                IParticlesService& particles);

    bool ShouldShow() const override;
    void SetRateUsComplete(bool complete) override { _rateUsComplete = complete; }
    bool RateUsReviewTriggered() const override;
    Task<> TryNativeAppReview() override;
    Task<> ShowRateUsPanel() override;
    void TriggerParticles() override;

private:
    IInAppReviewService& _inAppReviewService;
    IFlagsPersistence& _flags;
    const IProgressPersistence& _progress;
    IPowerUpsPersistence& _powerUps;
    const IPowerUpsConfig& _powerUpsConfig;
    IPanelManagementService& _panels;
    IParticlesService& _particles;
    // Not persisted, so it starts false in each session. The presenter sets it once the panel has
    // closed, and that releases the waiting ShowRateUsPanel().
    bool _rateUsComplete = false;
};

} // namespace Driftwood
