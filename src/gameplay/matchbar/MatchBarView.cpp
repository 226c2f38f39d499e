/*
 * Builds the tray with seven slots and a lock over the last, and works out where the tiles in it
 * belong. Tiles live under a scaled child node, so their positions are in tile units while the
 * tray is laid out in canvas units.
 */
#include "gameplay/matchbar/MatchBarView.h"

#include "platform/ui/Kit.h"

namespace Driftwood {
namespace {

constexpr int KSlots = 7;
constexpr Vec2 KSlotSize{140, 154};
/// The well lies above the tray's middle, because of its lip.
constexpr float KWellY = 8;

/// In slot widths from the middle.
float SlotOffset(int index) {
    // Slot 0 gives -3, slot 3 gives 0 and slot 6 gives 3.
    return static_cast<float>(index) - (KSlots - 1) / 2.0f;
}

/// Returns the lock on the last slot.
Node& BuildTray(Node& node) {
    node.SetPlace(Place::Bottom({0, 360}, KSlotSize * Vec2{KSlots, 1} + Vec2{60, 70}));
    node.SetSorting(Sorting{SortingLayerHash::MatchBar, -10});
    Kit::AddImage(node, "hud/match_bar", Place::Fill());
    const auto placeOf = [](int slot, Vec2 size) {
        return Place::Center({SlotOffset(slot) * KSlotSize.x, KWellY}, size);
    };
    for (int slot = 0; slot < KSlots; ++slot)
        Kit::AddImage(node, "hud/match_slot", placeOf(slot, KSlotSize - Vec2::All(8)));
    Image& lock = Kit::AddIcon(node, "icons/lock", placeOf(KSlots - 1, {76, 76}));
    lock.SetAlpha(0.7f);
    return lock.Transform();
}

} // namespace

MatchBarView::MatchBarView(Node& node, const ITilesConfig& tilesConfig)
    : View(node),
      _slotWidth(tilesConfig.WorldSize(tilesConfig.TileSizeInUnits()).x),
      _lastSlotLock(BuildTray(node)),
      _tilesParentTransform(node.AddChild("Tiles", Place::Center({0, KWellY}))) {
    // One _slotWidth in the tiles' space now covers 140 canvas units, the pitch of the slots.
    _tilesParentTransform.SetScale(KSlotSize.x / _slotWidth);
}

Vec2 MatchBarView::GetTilePosition(int index, int listed, int slots) const {
    if (listed <= slots) return {SlotOffset(index) * _slotWidth, 0};
    // The outer tiles keep the first and last open slot. With 7 slots and 9 tiles the step is 6 /
    // 8 = 0.75 slots, which runs from -3 to 3.
    const float spacing = static_cast<float>(slots - 1) / static_cast<float>(listed - 1);
    return {(SlotOffset(0) + static_cast<float>(index) * spacing) * _slotWidth, 0};
}

void MatchBarView::SetSortingLayer(SortingLayerHash layer) {
    Transform().SetSortingLayer(layer);
    for (const auto& tile : _tilesParentTransform.Children()) tile->SetSortingLayer(layer);
}

} // namespace Driftwood
