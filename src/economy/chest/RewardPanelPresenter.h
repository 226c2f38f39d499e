/*
 * Turns each list of items from the model into one showing of the chest panel. The showing is made
 * of tasks that span many frames, so they take their items by value and share one disposer for
 * cancelling.
 */
#pragma once

#include "economy/chest/RewardPanelView.h"
#include "economy/items/ItemDto.h"
#include "foundation/panels/PanelPresenter.h"

namespace Driftwood {

class IParticlesService;
class IRewardPanelModel;

class RewardPanelPresenter final : public PanelPresenter<RewardPanelView> {
public:
    RewardPanelPresenter(IViewPool<RewardPanelView>& viewPool, IDisposer& disposer,
                         const IRewardPanelModel& rewardPanelModel, ITransientDisposer& transientDisposer,
                         IParticlesService& particlesService);

    void Initialize() override;

private:
    void InitializeView() override {}
    Task<> PresentChest(std::vector<ItemDto> items);
    Task<> AnimateRewards(std::vector<ItemDto> items, Stream<> tapToContinue);
    Task<Unit> AskForTap(std::string_view instruction, CancellationToken token);

    const IRewardPanelModel& _rewardPanelModel;
    // Covers the chest being shown, and is cleared when the next one starts.
    ITransientDisposer& _transientDisposer;
    IParticlesService& _particlesService;
};

} // namespace Driftwood
