#pragma once

#include "gameplay/tiles/ITileModel.h"
#include "gameplay/tiles/TileView.h"

namespace Driftwood {

class IQuestsConfig;

/// Dresses a view as its tile is now. It leaves the view's place, scale and tint alone.
namespace TileViewSetupUtility {

/// As on the board: in the tile's own size, sorted by its layer.
void Setup(TileView& view, const ITilesConfig& tilesConfig, const IQuestsConfig& questsConfig, const ITileModel& model);
void Setup(TileView& view, const ITilesConfig& tilesConfig, const IQuestsConfig& questsConfig, const ITileModel& model,
           int sortingOrder, Vec2Int size);

} // namespace TileViewSetupUtility
} // namespace Driftwood
