#pragma once

#include "economy/rewards/RewardTargetType.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Node.h"

namespace Driftwood {

struct ItemConfig;
enum class PowerUpType;

/// Where reward icons appear and where they fly. Each scene registers its places; they read as empty once it is gone.
///
/// A target may be drawn by either camera. It is punched when an icon arrives, so it must rest at scale 1.
class IRewardTargetsService {
public:
    using PowerUpTargets = OrderedMap<PowerUpType, Handle<Node>>;

    virtual ~IRewardTargetsService() = default;

    virtual Handle<Node> SpawnParent() const = 0;
    virtual Handle<Node> SpecialLocation() const = 0;
    virtual Handle<Node> TargetLocation(RewardTargetType type) const = 0;

    /// A canvas of the UI camera on Theme::Layers::KRewards, or a node in the middle of one.
    virtual void SetSpawnLocation(Node& transform) = 0;
    virtual void SetSpecialLocation(Node& transform) = 0;
    virtual void SetPowerUpsLocation(PowerUpTargets transforms) = 0;
    virtual void SetTarget(RewardTargetType type, Node& transform) = 0;

    /// Coins and lives go to their counter, or to any power-up button; a power-up goes to its button, or to the
    /// character. Throws if there is no counter and no button has ever been registered.
    virtual Handle<Node> GetTargetForItem(const ItemConfig& itemConfig) const = 0;
};

} // namespace Driftwood
