#pragma once

#include "gameplay/tiles/ITilesConfig.h"
#include "platform/scene/Node.h"

namespace Driftwood {

/// The tray near the bottom of the safe area. It places its own node, which must be on a main-camera canvas.
class MatchBarView final : public View {
public:
    MatchBarView(Node& node, const ITilesConfig& tilesConfig);

    /// In its space a tile of scale 1 fills a slot, however the camera zooms.
    Node& TilesParentTransform() const { return _tilesParentTransform; }
    /// In the tiles' parent's space. While a clearing triple makes the list longer than the bar's `slots`, the
    /// tiles close up, so that every one of them stays over the open slots.
    Vec2 GetTilePosition(int index, int listed, int slots) const;
    /// For the tray and the tiles in it.
    void SetSortingLayer(SortingLayerHash layer);
    void SetLastSlotOpen(bool open) { _lastSlotLock.SetActive(!open); }

private:
    float _slotWidth;
    Node& _lastSlotLock;
    Node& _tilesParentTransform;
};

} // namespace Driftwood
