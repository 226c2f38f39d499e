/*
 * Connects the rating panel's view with the model that waits for the player's answer.
 */
#pragma once

#include "economy/rewards/IRewardTargetsService.h"
#include "foundation/panels/PanelPresenter.h"
#include "foundation/settings/IAppConfig.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/rateus/IRateUsModel.h"
#include "services/rateus/RateUsPanelView.h"

namespace Driftwood {

class RateUsPanelPresenter final : public PanelPresenter<RateUsPanelView> {
public:
    // Names this panel in analytics; changing it would split the recorded interactions between two
    // names.
    static constexpr const char* KPanelName = "rate_us_panel";

    RateUsPanelPresenter(IViewPool<RateUsPanelView>& viewPool, IDisposer& disposer, IRateUsModel& model,
                         const IAppConfig& appConfig, IRewardTargetsService& rewardTargets,
                         IAnalyticsService& analytics);

private:
    void InitializeView() override;
    void Rate();
    // Touches the model again after the panel has closed, so the presenter must still be alive
    // then. The answer affects analytics and nothing else.
    Task<> Dismiss(UiInteractionType answer);

    IRateUsModel& _model;
    const IAppConfig& _appConfig;
    IRewardTargetsService& _rewardTargets;
    IAnalyticsService& _analytics;
};

} // namespace Driftwood
