/*
 * Declares the service that animates rewards and payments with pooled ItemRewardView icons. Public
 * calls end up either in a Cloud, which spreads one amount over several icons, or in a single view
 * flown directly. Both ways use Spawn, DestinationAt and Fly, in that service's own keeping of
 * views. The references taken by the constructor are stored without ownership, so what they refer
 * to has to outlive the service.
 */
#pragma once

#include "economy/rewards/IParticlesService.h"
#include "economy/rewards/ItemRewardView.h"
#include "economy/rewards/RewardTargetType.h"
#include "foundation/pools/IViewPool.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class DelayedUIFacade;
class GameCameraView;
class IPanelManagementService;
class IRewardTargetsService;
class IStarProgressConfig;
class ITransactionProcessor;
struct TransactionData;

/// Also shows, unasked, every payment of coins and every package that is bought with them.
class ParticlesService final : public Implements<IParticlesService, IInitializable>, public TaskOwner {
public:
    ParticlesService(IViewPool<ItemRewardView>& viewPool, const GameCameraView& gameCameraView,
                     const IRewardTargetsService& rewardTargetsService, const DelayedUIFacade& delayedUIFacade,
                     const IAnimationConfig& animationConfig, const IItemCatalog& itemCatalog,
                     const ITransactionProcessor& transactionProcessor, IPanelManagementService& panelManagementService,
                     const IStarProgressConfig& starProgressConfig, IDisposer& disposer);

    // Subscribes to completed transactions; until it runs, payments and packages are not shown by
    // themselves.
    void Initialize() override;

    Task<> AnimateEnergyPayment(ItemDto item, Node& target) override;
    // Items hover in a fan until onChestClosed fires, and then go on to their targets.
    Task<> AnimateChestRewards(std::vector<ItemDto> items, Stream<> onChestClosed) override;
    Task<> AnimateStarGained(const Node& starLocation) override;
    Task<> AnimateRewardsReceived(std::vector<RewardAnimationDto> items) override;
    Task<> AnimatePurchaseRewards(std::vector<ItemDto> items) override;
    // onHitAlternative is called per icon, with true for the last one launched.
    Task<> AnimateQuestResources(int amount, Node& target, Sprite sprite, CancellationToken cancellationToken,
                                 RewardHitAction onHitAlternative) override;

private:
    using Views = std::vector<Handle<ItemRewardView>>;

    /// The icons that carry one amount to one target.
    struct Cloud {
        // Divided over the icons in whole numbers. If it yields no icons, no flight is made.
        int Amount;
        /// Under the spawn parent.
        Vec2 Position;
        // Must be alive when the cloud is spawned, but may go during the flight.
        Handle<Node> Target;
        // Picks the counter and also the rule for the number of icons.
        RewardTargetType TargetType;
        Sprite Icon;
        // When empty, hits go to the counter of TargetType.
        RewardHitAction OnHitAlternative;
    };

    void OnTransactionCompleted(const TransactionData& transaction);
    Task<> AnimatePayment(std::vector<ItemDto> items);
    Task<> SpawnCloudsInTurn(std::vector<RewardAnimationDto> rewards, std::vector<Vec2> positions);
    Task<> SpawnCloud(const Cloud& cloud, CancellationToken token = {});
    int IconCountOf(const Cloud& cloud) const;
    Task<> ResumeWhenClosed(Sequence flight, Stream<> onChestClosed);

    // The view is borrowed and has to be passed on to Fly, which returns it.
    ItemRewardView& Spawn(Sprite icon, int amount = 0);
    /// Returns the views to the pool however the flight ends.
    Task<> Fly(Sequence flight, Views views, CancellationToken token = {});
    // Gives a position in the UI camera's world, whichever camera draws the node.
    Vec2 GetTargetPosition(const Node& transform) const;
    RewardDestination DestinationAt(Node& target, std::function<void()> onHit = {}) const;
    // Does nothing for target types without a counter.
    void OnDelayedHudHit(RewardTargetType rewardTargetType, int amountPerHit, bool isFinal) const;

    IViewPool<ItemRewardView>& _viewPool;
    const GameCameraView& _gameCameraView;
    const IRewardTargetsService& _rewardTargetsService;
    const DelayedUIFacade& _delayedUIFacade;
    const IAnimationConfig& _animationConfig;
    const IItemCatalog& _itemCatalog;
    const ITransactionProcessor& _transactionProcessor;
    IPanelManagementService& _panelManagementService;
    const IStarProgressConfig& _starProgressConfig;
    IDisposer& _disposer;
};

} // namespace Driftwood
