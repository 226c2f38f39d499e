/*
 * Turns the panel's three buttons into analytics events and calls on the model. The rate button
 * leaves the panel open, while the other two close it and differ just in the answer they report.
 * Closing is what lets the model's ShowRateUsPanel() finish.
 */
#include "services/rateus/RateUsPanelPresenter.h"

#include "platform/device/ISystem.h"

namespace Driftwood {

RateUsPanelPresenter::RateUsPanelPresenter(IViewPool<RateUsPanelView>& viewPool, IDisposer& disposer,
                                           IRateUsModel& model, const IAppConfig& appConfig,
                                           IRewardTargetsService& rewardTargets, IAnalyticsService& analytics)
    : PanelPresenter(viewPool, disposer),
      _model(model),
      _appConfig(appConfig),
      _rewardTargets(rewardTargets),
      _analytics(analytics) {}

void RateUsPanelPresenter::InitializeView() {
    // The gift's particles aim at the Special location, so it has to point at this view's button
    // before they fly.
    _rewardTargets.SetSpecialLocation(View().RateUsButtonTransform());
    View().RateUsButton().OnButtonClicked().Subscribe(_disposer, [this] { Rate(); });
    View().CloseButton().OnButtonClicked().Subscribe(_disposer, [this] { Dismiss(UiInteractionType::Close).Forget(); });
    View().CloseExtraButton().OnButtonClicked().Subscribe(
        _disposer, [this] { Dismiss(UiInteractionType::OneToFourStars).Forget(); });
}

void RateUsPanelPresenter::Rate() {
    _analytics.TrackUiPopupInteraction(KPanelName, UiInteractionType::FiveStars);
    // The first press starts the store's review, which sets this flag. A further press then opens
    // the store page instead.
    if (_model.RateUsReviewTriggered())
        Engine::Current().System().OpenUrl(_appConfig.GetPlatformStoreUrl());
    else
        _model.TryNativeAppReview().Forget();
}

Task<> RateUsPanelPresenter::Dismiss(UiInteractionType answer) {
    _analytics.TrackUiPopupInteraction(KPanelName, answer);
    // Closing is awaited first, so whoever waits on the model goes on only when the panel is gone.
    co_await CloseAsync();
    _model.SetRateUsComplete(true);
}

} // namespace Driftwood
