/*
 * Leads the player through one chest: a tap opens it, its items fly out, and another tap closes
 * the panel. PresentChest runs these steps in order, while AnimateRewards runs beside it from the
 * moment the view reports the chest open. Both stop through _transientDisposer when a new chest
 * arrives.
 */
#include "economy/chest/RewardPanelPresenter.h"

#include "economy/chest/IRewardPanelModel.h"
#include "economy/rewards/IParticlesService.h"
#include "platform/core/ScopeExit.h"
#include "platform/tasks/Waits.h"

namespace Driftwood {

RewardPanelPresenter::RewardPanelPresenter(IViewPool<RewardPanelView>& viewPool, IDisposer& disposer,
                                           const IRewardPanelModel& rewardPanelModel,
                                           ITransientDisposer& transientDisposer, IParticlesService& particlesService)
    : PanelPresenter(viewPool, disposer),
      _rewardPanelModel(rewardPanelModel),
      _transientDisposer(transientDisposer),
      _particlesService(particlesService) {}

void RewardPanelPresenter::Initialize() {
    _rewardPanelModel.DisplayReward().Subscribe(
        _disposer, [this](const std::vector<ItemDto>& items) { PresentChest(items).Forget(); });
}

// Takes the items by value, because the coroutine outlives the call that published them.
Task<> RewardPanelPresenter::PresentChest(std::vector<ItemDto> items) {
    // Cancels the chest before this one. The token is taken afterwards, so it belongs to the new
    // chest.
    _transientDisposer.Clear();
    const CancellationToken replaced = _transientDisposer.Token();
    // A panel that is still closing would ignore the request to open.
    while (IsAnimating()) co_await NextFrame(replaced);

    // Replays its value, so icons that subscribe after the tap are still dismissed. It must
    // outlive dismissRewards, which refers to it.
    ReplaySubject<> tapToContinue;
    // However this chest ends, its icons must not be left hanging on their arc.
    const ScopeExit dismissRewards{[&] { tapToContinue.Publish(); }};
    View().OnChestOpened().First().Subscribe(
        _transientDisposer, [this, items, tapToContinue] { AnimateRewards(items, tapToContinue).Forget(); });

    Open();
    // Effects play only on a view that is on screen.
    View().SetVisible(true);
    // Hides the tap button, so it has to come before AskForTap shows it.
    View().Reset();
    co_await AskForTap("Tap to Open", replaced);
    View().SetBottomText({});
    co_await WithCancellation(View().AnimateChestOpening(), replaced);
    co_await AskForTap("Tap to Continue", replaced);
    Close();
}

Task<> RewardPanelPresenter::AnimateRewards(std::vector<ItemDto> items, Stream<> tapToContinue) {
    co_await WithCancellation(_particlesService.AnimateChestRewards(std::move(items), tapToContinue),
                              _transientDisposer.Token());
    View().TapToContinueButton().SetVisible(true);
}

// Not a coroutine: the text and the button are set within the call, so the view of the instruction
// needn't outlive it.
Task<Unit> RewardPanelPresenter::AskForTap(std::string_view instruction, CancellationToken token) {
    View().SetBottomText(instruction);
    View().TapToContinueButton().SetVisible(true);
    return NextValue(View().TapToContinueButton().OnButtonClicked(), std::move(token));
}

} // namespace Driftwood
