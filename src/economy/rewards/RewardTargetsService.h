/*
 * Keeps the places that scenes register for reward icons and hands them out as handles. Setters
 * overwrite earlier entries, so a new scene replaces what the last one left.
 */
#pragma once

#include "economy/rewards/IRewardTargetsService.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class RewardTargetsService final : public Implements<IRewardTargetsService> {
public:
    Handle<Node> SpawnParent() const override { return _spawnParent; }
    Handle<Node> SpecialLocation() const override { return _specialLocation; }
    // A type that was never set gives an empty handle, just like one whose node is gone.
    Handle<Node> TargetLocation(RewardTargetType type) const override { return _targetLocation.ValueOr(type, {}); }

    void SetSpawnLocation(Node& transform) override { _spawnParent = transform; }
    void SetSpecialLocation(Node& transform) override { _specialLocation = transform; }
    // Replaces the whole set, whereas SetTarget changes a single entry.
    void SetPowerUpsLocation(PowerUpTargets transforms) override { _powerUps = std::move(transforms); }
    void SetTarget(RewardTargetType type, Node& transform) override { _targetLocation[type] = transform; }

    Handle<Node> GetTargetForItem(const ItemConfig& itemConfig) const override;

private:
    Handle<Node> FallBackToPowerUps(Handle<Node> transform) const;
    Handle<Node> FallBackToCharacter(Handle<Node> transform) const;

    Handle<Node> _spawnParent;
    Handle<Node> _specialLocation;
    // Entries stay after their nodes are gone, so a filled map does not mean live buttons.
    PowerUpTargets _powerUps;
    OrderedMap<RewardTargetType, Handle<Node>> _targetLocation;
};

} // namespace Driftwood
