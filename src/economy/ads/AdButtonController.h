#pragma once

#include "economy/ads/AdPlacement.h"
#include "platform/di/CustomFactory.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace Driftwood {

class IAdButton;
class IAdService;

/// Makes a button play a video and show the video's state, for as long as `disposer` lasts.
class AdButtonController final : public TaskOwner {
public:
    AdButtonController(IAdButton& button, AdPlacement adPlacement, std::function<void()> ifSucceedAction,
                       IDisposer& disposer, IAdService& adService);
    virtual ~AdButtonController() = default;

    /// Calls the action if the video is watched to its end.
    Task<> PlayAd();

private:
    AdPlacement _adPlacement;
    std::function<void()> _ifSucceedAction;
    IAdService& _adService;
};

using IAdButtonControllerFactory =
    IFactory<AdButtonController, IAdButton&, AdPlacement, std::function<void()>, IDisposer&>;

/// Frees each controller with the disposer that it was given, which may end long before the factory's container.
class AdButtonControllerFactory final : public Implements<IAdButtonControllerFactory> {
public:
    explicit AdButtonControllerFactory(Container& container) : _container(container) {}

    AdButtonController& Create(IAdButton& button, AdPlacement adPlacement, std::function<void()> ifSucceedAction,
                               IDisposer& disposer) override;
    void Release(AdButtonController& controller) override { _container.Release(controller); }

private:
    Container& _container;
};

} // namespace Driftwood
