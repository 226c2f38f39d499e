/*
 * Reduces a tile's properties to a single modifier, for level data and for live tiles alike.
 */
#include "gameplay/tiles/ITileModel.h"

namespace Driftwood::MatchableTileModifierTypeExtensions {
namespace {

// The order is the priority: a frozen tile with a bomb counts as Frozen, and as Bomb once it has
// thawed.
MatchableTileModifierType FirstOf(bool mystery, bool frozen, bool bomb) {
    if (mystery) return MatchableTileModifierType::Mystery;
    if (frozen) return MatchableTileModifierType::Frozen;
    return bomb ? MatchableTileModifierType::Bomb : MatchableTileModifierType::Normal;
}

} // namespace

MatchableTileModifierType GetModifierType(const BoardElementData& element) {
    return FirstOf(element.BoolProperties.Contains(MatchableTileProperties::Mystery),
                   element.BoolProperties.Contains(MatchableTileProperties::Frozen),
                   element.IntProperties.Contains(MatchableTileProperties::Bomb));
}

MatchableTileModifierType GetModifierType(const ITileModel& tile) {
    // Unlike the element's version this tests the value, so a bomb at 0 no longer counts.
    return FirstOf(TileModelExtensions::IsMysteryTile(tile), TileModelExtensions::IsFrozen(tile),
                   tile.GetIntProperty(MatchableTileProperties::Bomb) > 0);
}

} // namespace Driftwood::MatchableTileModifierTypeExtensions
