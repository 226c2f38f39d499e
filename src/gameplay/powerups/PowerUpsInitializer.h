#pragma once

#include "gameplay/powerups/PowerUpButtonPresenter.h"

namespace Driftwood {

class IPowerUpModelPool;
class IRewardTargetsService;
class PowerUpBarView;

/// Gives each button of the bar its presenter, and makes it the place that its reward icons fly to.
class PowerUpsInitializer final : public Implements<IInitializable> {
public:
    PowerUpsInitializer(IPowerUpButtonControllerFactory& factory, const PowerUpBarView& view,
                        const IPowerUpModelPool& pool, IRewardTargetsService& rewardTargets, IDisposer& disposer)
        : _factory(factory), _view(view), _pool(pool), _rewardTargets(rewardTargets), _disposer(disposer) {}

    void Initialize() override;

private:
    IPowerUpButtonControllerFactory& _factory;
    const PowerUpBarView& _view;
    const IPowerUpModelPool& _pool;
    IRewardTargetsService& _rewardTargets;
    IDisposer& _disposer;
};

} // namespace Driftwood
