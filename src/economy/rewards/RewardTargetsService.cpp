/*
 * Chooses the node an item flies to from whatever the scene has registered, falling back when the
 * first choice is empty.
 */
#include "economy/rewards/RewardTargetsService.h"

#include "economy/items/IItemCatalog.h"
#include "foundation/extensions/EnumerableExtensions.h"

namespace Driftwood {

Handle<Node> RewardTargetsService::GetTargetForItem(const ItemConfig& itemConfig) const {
    switch (itemConfig.Item.ItemType) {
    case ItemType::Currencies: return FallBackToPowerUps(TargetLocation(RewardTargetType::Currency));
    // An unregistered button and one whose node is gone both read as empty, so either leads to the
    // character.
    case ItemType::PowerUps: return FallBackToCharacter(_powerUps.ValueOr(itemConfig.Item.PowerUpType, {}));
    case ItemType::DiscountedEnergy:
    case ItemType::Energy: return FallBackToPowerUps(TargetLocation(RewardTargetType::Energy));
    }
    return {};
}

// The button is picked at random on each call, so icons of separate rewards may go to different
// ones.
Handle<Node> RewardTargetsService::FallBackToPowerUps(Handle<Node> transform) const {
    return transform ? transform : EnumerableExtensions::RandomElement(_powerUps);
}

Handle<Node> RewardTargetsService::FallBackToCharacter(Handle<Node> transform) const {
    return transform ? transform : TargetLocation(RewardTargetType::Character);
}

} // namespace Driftwood
