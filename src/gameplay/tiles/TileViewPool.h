/*
 * Wraps the general view pool and remembers which view each live tile has, so other code can go
 * from a model to its view. An entry is added on spawn and removed when its tile is disposed, and
 * after the pool itself is disposed nothing more is spawned.
 */
#pragma once

#include "foundation/pools/IViewPool.h"
#include "gameplay/tiles/ITileModel.h"
#include "gameplay/tiles/ITileViewPool.h"
#include "gameplay/tiles/TileView.h"
#include "platform/di/Implements.h"

namespace Driftwood {

class TileViewPool final : public Implements<ITileViewPool, IDisposable> {
public:
    explicit TileViewPool(IViewPool<TileView>& viewPool) : _viewPool(viewPool) {}

    TileView* Spawn(ITileModel& tileModel, Vec2 position, float rotation, Node& parent) override {
        if (_disposed) return nullptr;
        // Without this the map would keep a dead tile's address as a key, along with a view that
        // no longer belongs to it.
        tileModel.OnDisposal([this, &tileModel] { _spawnedViews.erase(&tileModel); });
        return _spawnedViews[&tileModel] = &_viewPool.Spawn(tileModel, position, rotation, &parent);
    }

    const std::unordered_map<const ITileModel*, TileView*>& SpawnedViews() const override { return _spawnedViews; }
    /// The views have gone back by now: the scene's disposer is the parent of every tile's.
    void Dispose() override { _disposed = true; }

private:
    IViewPool<TileView>& _viewPool;
    // Both pointers are borrowed: the map owns neither tile nor view.
    std::unordered_map<const ITileModel*, TileView*> _spawnedViews;
    bool _disposed = false;
};

} // namespace Driftwood
