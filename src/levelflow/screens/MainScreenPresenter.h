/*
 * Holds what Initialize needs to bring the main screen to life. The constructor just stores
 * references, so nothing is connected until Initialize runs. The view, the disposer and the
 * services must outlive the subscription, whose click handler reaches back into this object.
 */
#pragma once

#include "levelflow/hud/IHudCoinPresenterFactory.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class IPanelManagementService;
class IRewardTargetsService;
class MainScreenView;

class MainScreenPresenter final : public Implements<IInitializable> {
public:
    MainScreenPresenter(MainScreenView& view, IDisposer& disposer, IPanelManagementService& panels,
                        IHudCoinPresenterFactory& hudCoinPresenterFactory, IRewardTargetsService& rewardTargets)
        : _view(view),
          _disposer(disposer),
          _panels(panels),
          _hudCoinPresenterFactory(hudCoinPresenterFactory),
          _rewardTargets(rewardTargets) {}

    void Initialize() override;

private:
    MainScreenView& _view;
    IDisposer& _disposer;
    IPanelManagementService& _panels;
    IHudCoinPresenterFactory& _hudCoinPresenterFactory;
    IRewardTargetsService& _rewardTargets;
};

} // namespace Driftwood
