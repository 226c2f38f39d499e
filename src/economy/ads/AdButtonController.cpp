/*
 * Links a button to the ad service. The video state and the availability flow to the button, a
 * click flows back as a request to play, and the action runs only on success. The factory ties
 * each controller's release to a disposer.
 */
#include "economy/ads/AdButtonController.h"

#include "economy/ads/IAdButton.h"
#include "economy/ads/IAdService.h"

namespace Driftwood {

AdButtonController::AdButtonController(IAdButton& button, AdPlacement adPlacement,
                                       std::function<void()> ifSucceedAction, IDisposer& disposer,
                                       IAdService& adService)
    : _adPlacement(adPlacement), _ifSucceedAction(std::move(ifSucceedAction)), _adService(adService) {
    // The button is captured by reference here and below, so it must live until the disposer ends.
    adService.VideoState().Subscribe(disposer, [&button](RewardedVideoState state) { button.SetAdState(state); });
    adService.IsAdAvailable().Subscribe(disposer, [&button](bool available) { button.SetInteractable(available); });
    button.OnButtonClicked().Subscribe(disposer, [this] { PlayAd().Forget(); });
}

Task<> AdButtonController::PlayAd() {
    // Any other result ends the task without a call to the action.
    if (co_await _adService.PlayAd(_adPlacement) == AdResult::Success) _ifSucceedAction();
}

AdButtonController& AdButtonControllerFactory::Create(IAdButton& button, AdPlacement adPlacement,
                                                      std::function<void()> ifSucceedAction, IDisposer& disposer) {
    // Passes on four of the five constructor arguments and leaves the ad service to the container.
    auto& controller = _container.Instantiate<AdButtonController>(button, adPlacement, ifSucceedAction, disposer);
    // The callback goes through this factory, so the factory must still exist when the disposer
    // ends.
    disposer.OnDisposal([this, &controller] { Release(controller); });
    return controller;
}

} // namespace Driftwood
