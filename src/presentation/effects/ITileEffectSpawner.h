#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/tasks/Task.h"

namespace Driftwood {

enum class TileParticleEffectType { NormalTileBreak, IceTileBreak, MysteryTileReveal, Explosion };

/// Plays the tiles' effects at world positions. Each task ends when its effect has finished.
class ITileEffectSpawner {
public:
    virtual ~ITileEffectSpawner() = default;

    virtual Task<> Play(TileParticleEffectType effectType, Vec2 position, CancellationToken token) = 0;
    virtual Task<> PlayMysteryTileReveal(Vec2 position, Vec2 scale, CancellationToken token) = 0;
    virtual Task<> PlayTileBreakEffect(Vec2 position, Color tileColor, Color iconColor, CancellationToken token) = 0;
};

} // namespace Driftwood
