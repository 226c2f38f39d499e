#pragma once

#include "platform/core/Math.h"

#include <unordered_map>

namespace Driftwood {

class ITileModel;
class Node;
class TileView;

/// The view of each tile. A view goes back to the pool when its tile is disposed.
class ITileViewPool {
public:
    virtual ~ITileViewPool() = default;

    /// Null once the scene is being torn down.
    virtual TileView* Spawn(ITileModel& tileModel, Vec2 position, float rotation, Node& parent) = 0;
    /// For look-ups; its order means nothing.
    virtual const std::unordered_map<const ITileModel*, TileView*>& SpawnedViews() const = 0;
};

} // namespace Driftwood
