#pragma once

#include "economy/rewards/RewardAnimationDto.h"
#include "platform/assets/Sprite.h"
#include "platform/reactive/Stream.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace Driftwood {

class Node;

/// Shows rewards and payments as flying icons, and moves the HUD's counters as they arrive. It grants nothing.
///
/// Icons fly on while the game is paused, and end with their scene: a hit action is never called after that.
class IParticlesService {
public:
    virtual ~IParticlesService() = default;

    /// A heart flies from the lives counter to `target`. Ends after the target's punch.
    virtual Task<> AnimateEnergyPayment(ItemDto item, Node& target) = 0;
    /// The items fan out and wait there for `onChestClosed`. Ends once the last has started.
    virtual Task<> AnimateChestRewards(std::vector<ItemDto> items, Stream<> onChestClosed) = 0;
    /// One star flies to the star bar and counts there. Ends after the punch.
    virtual Task<> AnimateStarGained(const Node& starLocation) = 0;
    /// One cloud after the other. These two end once the last icon has started.
    virtual Task<> AnimateRewardsReceived(std::vector<RewardAnimationDto> items) = 0;
    virtual Task<> AnimatePurchaseRewards(std::vector<ItemDto> items) = 0;
    /// Ends with the cloud. Cancelling takes its icons away, and the wait ends normally.
    virtual Task<> AnimateQuestResources(int amount, Node& target, Sprite sprite, CancellationToken cancellationToken,
                                         RewardHitAction onHitAlternative) = 0;
};

} // namespace Driftwood
